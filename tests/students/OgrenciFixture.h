#pragma once
// A signed-in session in a scratch data root with the year file KONAKLIK.MDB
// and the archive ARSIV.MDB beside it, both made through the schema code of
// the year template and its upgrade, with helpers to add rows.

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace studenttest {

class OgrenciFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Making the two files through the schema code takes most of a test's
        // time; they are made once per run and each test gets its own copy.
        hazirAgacKopyala(dir_.path());
        oturum_ = std::make_unique<testsupport::OturumKapsami>(dir_.path(), QStringLiteral("2026-2027"));
        yil_ = core::YilVeritabaniAc(QString());
        arsiv_ = core::YilVeritabaniAc(QStringLiteral("A"));
    }
    void TearDown() override
    {
        yil_.close();
        arsiv_.close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        oturum_.reset();
    }

    // Switches the session between the year file ("N") and the archive ("A").
    static void arsivModu(bool arsiv) { core::oturum().ArsivTuru = arsiv ? QStringLiteral("A") : QStringLiteral("N"); }

    db::Database& dosya(bool arsiv) { return arsiv ? arsiv_ : yil_; }
    void oda(db::Database& v, const QString& b, const QString& k, const QString& o, const QString& tur = QStringLiteral("Y"),
             int yatak = 4, int dolap = 4, const QVariant& cinsiyet = 0)
    {
        v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, ODA_DolapSayisi, "
                  "ODA_CINSIYET) VALUES (?,?,?,?,?,?,?)",
                  {b, k, o, tur, yatak, dolap, db::Value::fromVariant(cinsiyet)}, db::FailOnError);
    }
    void okul(db::Database& v, qint64 no, const QString& adi)
    {
        v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (?,?)", {no, adi}, db::FailOnError);
    }
    QString alan(db::Database& v, const QString& sql, const db::Params& p = {}) { return v.scalar(sql, p).asString(); }
    qint64 sayi(db::Database& v, const QString& sql, const db::Params& p = {}) { return v.scalar(sql, p).asInt(); }

    static void hazirAgacKopyala(const QString& hedef)
    {
        static QTemporaryDir hazir;
        static bool yapildi = false;
        if (!yapildi) {
            {
                testsupport::OturumKapsami o(hazir.path(), QStringLiteral("2026-2027"));
                core::YilVeritabaniAc(QString()).close();
                core::YilVeritabaniAc(QStringLiteral("A")).close();
                core::CalismaAlaniKapat();
            }
            db::Engine::closeAll();
            yapildi = true;
        }
        QDirIterator it(hazir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        const QDir kaynak(hazir.path());
        while (it.hasNext()) {
            const QFileInfo fi(it.nextFileInfo());
            const QString yol = hedef + QLatin1Char('/') + kaynak.relativeFilePath(fi.filePath());
            if (fi.isDir()) {
                ASSERT_TRUE(QDir().mkpath(yol));
            } else {
                ASSERT_TRUE(QFile::copy(fi.filePath(), yol)) << qPrintable(yol);
            }
            QFile::setPermissions(yol, fi.permissions());
        }
    }

    testsupport::ScratchDir dir_;
    std::unique_ptr<testsupport::OturumKapsami> oturum_;
    db::Database yil_;
    db::Database arsiv_;
};

}  // namespace studenttest
