/*
 * Lets a test build its scene from single calls that put rows straight into the tables. Students,
 * absences, rooms and seats go in through yil_, period titles through a database opened on the
 * spot, and photos to disk. Rows are tied together only by the values passed, so the same student
 * number and the same building, floor and room texts must be repeated from call to call. Titles
 * and photos are filed under the session's OgretimYili, which must be set first.
 */
#pragma once
// Study-hall rows, study periods, study rooms, seats and photos for the tests
// of the study-hall slip and the seating lists, on the student fixture.

#include "core/VeriDosyalari.h"
#include "platform/report/Document.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/SayfaMetinleri.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace attendancetest {

// The texts of the page's text items of that name, in page order.
using testsupport::metinler;

class EtutFisiFixture : public studenttest::OgrenciFixture {
protected:
    // Writes two rows under one number, the personal one and the boarding one. yer is building,
    // floor and room in that order; a missing part is stored as an empty text.
    void ogrenci(qint64 no, const QVariant& sinif, const QString& adi, const QString& soyadi,
                 const QVariant& okulNo = QVariant(), const QStringList& yer = {"A", "1", "101"})
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                     "VALUES (?,?,?,?,?)",
                     {no, db::Value::fromVariant(okulNo), adi, soyadi, db::Value::fromVariant(sinif)},
                     db::FailOnError);
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No) "
                     "VALUES (?,?,?,?)",
                     {no, yer.value(0), yer.value(1), yer.value(2)}, db::FailOnError);
    }
    void etutDevam(qint64 no, const QString& tarih8, int etut, const QString& tur, const QString& aciklama)
    {
        // The time and the room number are fixed, so the time does not follow etut.
        yil_.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU, TXTACIKLAMA, "
                     "LNGODANO) VALUES (?,?,?,'19:00',?,?,0)",
                     {no, tarih8, etut, tur, aciklama}, db::FailOnError);
    }
    // The periods of the year with these titles (only these).
    static void etutBasliklari(const QStringList& basliklar)
    {
        db::Database s = core::SabitVeritabaniAc();
        s.execute("DELETE FROM ETUTSAAT WHERE ETUT_YIL=?", {core::oturum().OgretimYili}, db::FailOnError);
        // Ids count from 1 and hours from 18: the second title gets id 2 and "19:00". A seventh
        // would get "24:00".
        for (int i = 0; i < basliklar.size(); ++i)
            s.execute("INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) VALUES (?,1,?,?,?)",
                      {i + 1, core::oturum().OgretimYili, basliklar[i], QStringLiteral("%1:00").arg(18 + i)},
                      db::FailOnError);
    }
    void salon(const QString& b, const QString& k, const QString& o, const QString& aciklama,
               const QString& tur = QStringLiteral("E"))
    {
        yil_.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Aciklama, ODA_Yatak_Sayisi) "
                     "VALUES (?,?,?,?,?,40)",
                     {b, k, o, tur, aciklama}, db::FailOnError);
    }
    // sira is stored as given, so seats may be added out of order, and no check is made that the
    // student or the hall exists.
    void oturt(const QStringList& salon, qint64 no, int sira, bool baskan = false)
    {
        yil_.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, "
                     "Etud_Sira, Etud_Sinif_Baskani) VALUES (?,?,?,?,?,?)",
                     {salon.value(0), salon.value(1), salon.value(2), no, sira, baskan ? 1 : 0}, db::FailOnError);
    }
    // A small JPEG picture, the same bytes for the same seed.
    static QByteArray jpeg(int tohum)
    {
        QImage img(60, 80, QImage::Format_RGB32);
        // Seed 2 gives hue 94 here and 274, the opposite one, for the shapes. Seeds must not be
        // negative, as the hue would be too.
        img.fill(QColor::fromHsv((tohum * 47) % 360, 120, 230));
        QPainter p(&img);
        p.setBrush(QColor::fromHsv((tohum * 47 + 180) % 360, 200, 120));
        p.drawEllipse(QRect(15, 10, 30, 36));
        p.drawRect(QRect(10, 50, 40, 30));
        // Painting has to be finished before the image is saved.
        p.end();
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "JPG", 80);
        return b;
    }
    // Writes a photo file under the given name into <Data>/<klasor>/<year>.
    static QString fotograf(const QString& klasor, const QString& ad, int tohum)
    {
        const QString yol = core::KurumVeriKlasoru() + u'/' + klasor + u'/' + core::oturum().OgretimYili;
        // QFile does not create missing folders.
        QDir().mkpath(yol);
        QFile f(yol + u'/' + ad);
        f.open(QIODevice::WriteOnly);
        // The content is JPEG whatever extension ad has.
        f.write(jpeg(tohum));
        return f.fileName();
    }
    // Changes the shared session, so call it before running a report that prints these headings.
    static void raporOturumu()
    {
        core::Oturum& o = core::oturum();
        o.ResmiBaslik1 = QStringLiteral("T.C.");
        o.ResmiBaslik2 = QStringLiteral("ANKARA VALİLİĞİ");
        o.ResmiBaslik3 = QStringLiteral("Atatürk Anadolu Lisesi Müdürlüğü");
        o.ResmiBaslik4 = QStringLiteral("Pansiyon");
        o.MudurYardimcisi = QStringLiteral("Ayşe Öztürk");
        o.OkulIsmi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
    }
};

}  // namespace attendancetest
