#pragma once
// Askers for tests of a save that asks about fields another copy changed
// (core::DegisiklikSorucu): the screen hands its question box, a test one of
// these, so that a question nobody expected fails the test instead of
// waiting on a box.
//
//   testsupport::SiraliSorucu sor({false});          // "Hayır" to the first question
//   ASSERT_TRUE(testsupport::Bildir(depo.kaydet(sor.sorucu())));
//   EXPECT_EQ(sor.sorular.size(), 1);

#include "core/KayitBildirimi.h"
#include "core/KayitPlani.h"
#include "platform/sys/Prompter.h"

#include <QList>
#include <gtest/gtest.h>

namespace testsupport {

// Answers the questions in turn from `cevaplar` ("Evet": true), recording
// each; a question past the list fails the test and answers "Hayır".
struct SiraliSorucu {
    explicit SiraliSorucu(QList<bool> cevaplar = {}) : cevaplar(std::move(cevaplar)) {}
    QList<bool> cevaplar;
    QList<QList<core::DegisenAlan>> sorular;

    core::DegisiklikSorucu sorucu()
    {
        return [this](const QList<core::DegisenAlan>& alanlar) {
            sorular.append(alanlar);
            if (sorular.size() > cevaplar.size()) {
                ADD_FAILURE() << "unexpected question: " << qPrintable(core::DegisenAlanlarSorusu(alanlar));
                return false;
            }
            return cevaplar.at(sorular.size() - 1);
        };
    }
};

// For a save that must not ask: any question fails the test ("Hayır").
inline core::DegisiklikSorucu SorulmamaliSorucu()
{
    return [](const QList<core::DegisenAlan>& alanlar) {
        ADD_FAILURE() << "unexpected question: " << qPrintable(core::DegisenAlanlarSorusu(alanlar));
        return false;
    };
}

// What a store's save answers, put to the test's prompter as a screen's box
// (common::Bildir) shows it; the logic tests link no screens. Answers whether
// the save went through.
inline bool Bildir(const core::KayitBildirimi& b)
{
    if (!b.metin.isEmpty())
        sys::prompter().message({b.metin, b.baslik.isEmpty() ? sys::programTitle() : b.baslik, b.stil, nullptr});
    return b.kaydedildi;
}

}  // namespace testsupport
