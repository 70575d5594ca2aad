/*
 * Builds the folder tree and both databases in the constructor, then lets a test add students and
 * photos one by one. The settings database is written once and closed, while the student database
 * stays open as ogr, which the row method writes through and the destructor closes.
 */
#pragma once
// A school-program folder as the e-register tool writes it, made from the
// schema catalogue: <root>/Sadeli/Startup.mdb with the school's settings row,
// <root>/Sadeli/<code>/<year>/Ogrenci.Mdb and the photo folder
// <root>/Sadeli/<code>/fotograf/N/<year>/.

#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "platform/db/Database.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QStringList>
#include <QVariantMap>

namespace importtest {

// Owns the open student database, but not the folder: nothing here deletes the files, so kok
// should be a directory the test cleans up.
class OkulKlasoru {
public:
    // The two longer paths are built from arac, so arac must stay declared before them; members
    // are initialised in order of declaration. With kok "/t" and the defaults, yilKlasoru is
    // "/t/Sadeli/1/2026-2027".
    OkulKlasoru(const QString& kok, const QString& okulKodu = QStringLiteral("1"),
                const QString& yil = QStringLiteral("2026-2027"),
                const QString& okulAdi = QStringLiteral("Atatürk Anadolu Lisesi"))
        : arac(kok + QStringLiteral("/Sadeli")),
          yilKlasoru(arac + u'/' + okulKodu + u'/' + yil),
          fotografKlasoru(arac + u'/' + okulKodu + QStringLiteral("/fotograf/N/") + yil)
    {
        // mkpath also creates the parents, so this makes the folder Startup.mdb goes into.
        QDir().mkpath(yilKlasoru);
        QDir().mkpath(fotografKlasoru);
        db::Database s = core::sema::VeritabaniOlustur(arac + QStringLiteral("/Startup.mdb"),
                                                       core::sema::OkulStartupSema());
        s.execute(QStringLiteral("INSERT INTO sabitbilgiler (SB_Okul_Kodu, SB_DERS_YILI, SB_OKUL_ADI) VALUES (?,?,?)"),
                  {okulKodu, yil, okulAdi}, db::FailOnError);
        s.close();
        ogr = core::sema::VeritabaniOlustur(yilKlasoru + QStringLiteral("/Ogrenci.Mdb"), core::sema::OgrenciSema());
    }
    ~OkulKlasoru()
    {
        // Read before the close, because the engine still needs the path afterwards to let go of
        // the file.
        const QString yol = ogr.path();
        ogr.close();
        db::Engine::closeFile(yol);
    }

    QString dosya() const { return ogr.path(); }

    // One OgrenciMAin row; `ek` sets further columns by name.
    void ogrenci(qint64 no, const QString& adi, const QString& soyadi, const QString& sinif, const QString& cinsiyet,
                 const QString& yatili = QStringLiteral("1"), const QVariantMap& ek = {})
    {
        QStringList kolonlar{"Ogr_Numarasi", "Ogr_Adi", "Ogr_Soyadi", "Ogr_Sinif", "Ogr_Nufus_Cinsiyet", "ogr_yatili",
                             "Ogr_Seviye"};
        db::Params p{no, adi, soyadi, sinif, cinsiyet, yatili, sinif.left(2)};
        // These columns are added to the seven fixed ones and do not replace them, so `ek` should
        // not repeat one of those names. Names and values must grow together, as they are matched
        // by position.
        for (auto it = ek.cbegin(); it != ek.cend(); ++it) {
            kolonlar << it.key();
            p.push_back(db::Value::fromVariant(it.value()));
        }
        ogr.execute(QStringLiteral("INSERT INTO OgrenciMAin (%1) VALUES (%2)")
                        .arg(kolonlar.join(u','), QStringList(kolonlar.size(), QStringLiteral("?")).join(u',')),
                    p, db::FailOnError);
    }

    // A photo of the school number, in the school program's file name.
    void fotograf(qint64 no, const char* uzanti = ".jpg", const QColor& renk = Qt::darkCyan) const
    {
        // QImage picks the file format from the suffix. Number 42 becomes "00000042.jpg".
        QImage resim(120, 150, QImage::Format_RGB32);
        resim.fill(renk);
        resim.save(fotografKlasoru + QStringLiteral("/%1").arg(no, 8, 10, QLatin1Char('0')) + QLatin1String(uzanti));
    }

    QString arac;
    QString yilKlasoru;
    QString fotografKlasoru;
    // Public, so a test can also run its own statements on the student database.
    db::Database ogr;
};

}  // namespace importtest
