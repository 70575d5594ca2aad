// The boxes around a screen's save: the question about fields another copy
// changed, and the sentence of a save refused because the file is busy.

#include "common/KayitKutulari.h"

#include "core/KayitPlani.h"
#include "platform/db/DbError.h"
#include "platform/sys/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <optional>

// The question keeps its caption, its text and "Hayır" preselected; only
// "Evet" writes the screen's values.
TEST(SoruKutusu, AsksOnceWithNoPreselectedAndOnlyYesWrites)
{
    const QList<core::DegisenAlan> alanlar{{QStringLiteral("Okul Adı"), QStringLiteral("Merkez"), QStringLiteral("Yeni")}};
    struct Durum {
        std::optional<int> cevap;   // none: the clerk presses Enter
        bool yazilir;
    } const durumlar[] = {{std::nullopt, false}, {sys::vbNo, false}, {sys::vbYes, true}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.cevap.value_or(0));
        sys::ScriptedPrompter p;
        sys::ScopedPrompter kullan(sys::setPrompter, p);
        if (d.cevap)
            p.answerMessage(*d.cevap);
        EXPECT_EQ(common::SoruKutusu()(alanlar), d.yazilir);
        ASSERT_EQ(p.count(), 1);
        EXPECT_EQ(p.last().kind, sys::ScriptedPrompter::Kind::Message);
        EXPECT_EQ(p.last().title, QStringLiteral("Kayıt Değişmiş"));
        EXPECT_EQ(p.last().text, core::DegisenAlanlarSorusu(alanlar));
        EXPECT_EQ(p.last().buttons, sys::vbYesNo);
        EXPECT_EQ(p.last().icon, sys::vbExclamation);
        EXPECT_EQ(p.last().defaultButton, 2);
    }
}

// A save refused because another copy holds the file says so in one plain
// sentence naming the file, in a box with "Tamam" only; any other failure
// still goes to the error box.
TEST(MesgulDosya, BusyRefusalIsOnePlainSentenceAndOtherErrorsKeepTheErrorBox)
{
    struct Durum {
        int numara;
        bool mesgul;
    } const durumlar[] = {
        {db::err::RecordLocked, true},
        {db::err::OpenedExclusively, true},
        {db::err::DiskFull, false},
        {db::err::DuplicateKey, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.numara);
        sys::ScriptedPrompter p;
        sys::ScopedPrompter kullan(sys::setPrompter, p);
        const db::Error hata(d.numara, QStringLiteral("Kayıt kilitli, güncelleme yapılamadı. Dosyayı tutan bilgisayar:"));
        EXPECT_EQ(core::MesgulMu(hata), d.mesgul);
        bool calisti = false;
        EXPECT_FALSE(common::KayitCalistir(QStringLiteral("Kaydet"), QStringLiteral("KONAKLIK.MDB"), [&] {
            calisti = true;
            throw hata;
        }));
        EXPECT_TRUE(calisti);
        ASSERT_EQ(p.count(), 1);
        if (d.mesgul) {
            EXPECT_EQ(p.last().kind, sys::ScriptedPrompter::Kind::Message);
            EXPECT_EQ(p.last().buttons, sys::vbOKOnly);
            EXPECT_EQ(p.last().text, core::MesgulMesaji(QStringLiteral("KONAKLIK.MDB")));
            EXPECT_TRUE(p.last().text.startsWith(QStringLiteral("KONAKLIK.MDB dosyası")));
            EXPECT_FALSE(p.last().text.contains(QString::number(d.numara)));
        } else {
            EXPECT_EQ(p.last().kind, sys::ScriptedPrompter::Kind::ErrorBox);
        }
    }
}
