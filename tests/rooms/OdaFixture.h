/*
 * Each test gets a new year file in a scratch directory, built from the year template, upgraded,
 * and then held open through one shared handle. The insert helpers and the two scalar readers all
 * work through that handle, so they can be used only between SetUp and TearDown. The archive
 * helper instead opens the same file by its path from a second process, so a test can see data
 * change behind its own open handle.
 */
#pragma once
// A small year database for the room tests, made through the schema code of
// the year template and its upgrade, with helpers to add rooms, students and
// study-hall seats.

#include "core/Guncelleme.h"
#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "platform/db/Database.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace roomtest {

class OdaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The new file is closed before the upgrade, which takes the path and not a handle; the
        // shared handle is opened last, on the upgraded tables.
        yol_ = dir_.file(QStringLiteral("KONAKLIK.MDB"));
        core::sema::VeritabaniOlustur(yol_, core::sema::YilSablonu()).close();
        core::YilMdb_YeniAlanEkle(yol_);
        v_ = db::Database::open(yol_);
    }
    void TearDown() override
    {
        // The fixture's own handle goes first, then whatever the engine still holds, before the
        // scratch directory is destroyed.
        v_.close();
        db::Engine::closeAll();
    }

    // The floor area is fixed at 12.5. The gender is a QVariant, not an int, so a test can pass
    // other kinds of value than a number.
    void oda(const QString& b, const QString& k, const QString& o, const QString& tur = QStringLiteral("Y"),
             int yatak = 4, int dolap = 4, QVariant cinsiyet = 0, const QString& aciklama = QString())
    {
        v_.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, "
                   "ODA_DolapSayisi, ODA_M2, ODA_Aciklama, ODA_CINSIYET) VALUES (?,?,?,?,?,?,?,?,?)",
                   {b, k, o, tur, yatak, dolap, 12.5, aciklama, db::Value::fromVariant(cinsiyet)}, db::FailOnError);
    }
    // The school number is derived from the boarding number: student 7 gets 1007. With genel false
    // only the boarding row is written, which gives a student without a general record.
    void ogrenci(qint64 no, const QString& b, const QString& k, const QString& o, const QVariant& yatak,
                 const QVariant& dolap = QVariant(), const QString& cinsiyet = QStringLiteral("E"),
                 const QString& adi = QStringLiteral("Ali"), bool genel = true)
    {
        v_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                   "A_Ogr_Yatak_No, A_Ogr_Dolap_No) VALUES (?,?,?,?,?,?)",
                   {no, b, k, o, db::Value::fromVariant(yatak), db::Value::fromVariant(dolap)}, db::FailOnError);
        if (genel)
            v_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                       "Ogr_Nufus_Cinsiyet) VALUES (?,?,?,?,?,?)",
                       {no, no + 1000, adi, QStringLiteral("Yılmaz"), QStringLiteral("9-A"), cinsiyet}, db::FailOnError);
    }
    void etut(const QString& b, const QString& k, const QString& o, qint64 no, int sira)
    {
        v_.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira) "
                   "VALUES (?,?,?,?,?)",
                   {b, k, o, no, sira}, db::FailOnError);
    }
    // Another copy (a process of its own) sends student `no` to the archive
    // of the year (ARSIV.MDB beside the year file, made when missing): his
    // boarding row goes there and leaves the year file.
    bool arsiveTasi(qint64 no)
    {
        const QString arsiv = QFileInfo(yol_).dir().filePath(QStringLiteral("ARSIV.MDB"));
        // The archive is made and closed here, before the other process starts, and a second call
        // in the same test reuses it.
        if (!QFileInfo::exists(arsiv)) core::sema::VeritabaniOlustur(arsiv, core::sema::YilSablonu()).close();
        const QString yil = yol_;
        return testsupport::BaskaKopya([&] {
            db::Database y = db::Database::open(yil);
            db::Database a = db::Database::open(arsiv);
            // Only the boarding number is written to the archive row; building, floor, room, bed
            // and locker are not carried over. The OgrenciGenel and EtutOgrencileri rows stay in
            // the year file.
            a.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {no}, db::FailOnError);
            y.execute("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no}, db::FailOnError);
            return true;
        });
    }
    QString alan(const QString& sql, const db::Params& p = {}) { return v_.scalar(sql, p).asString(); }
    qint64 sayi(const QString& sql, const db::Params& p = {}) { return v_.scalar(sql, p).asInt(); }

    // Declared before the handle, so it is destroyed after it.
    testsupport::ScratchDir dir_;
    QString yol_;
    db::Database v_;
};

}  // namespace roomtest
