#pragma once
// Students for the status and room lists in the scratch year files of the
// student fixture: general and boarding rows with the fields those lists read.

#include "tests/platform/report/Golden.h"
#include "platform/report/Document.h"
#include "platform/report/Exporters.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/SayfaMetinleri.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace documenttest {

// The texts of the controls named `ad` on every page (or page `sayfa`), in
// page order; a control of several lines joined with "|".
using testsupport::metinler;

// Writes the pages as PDF (to memory; also to $KONAKLIK_DOCUMENTS_PDF/<ad>.pdf
// when that folder is named, for looking at them).
inline void pdfYaz(const rpt::Document& d, const QString& ad)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(d, &b), "");
    EXPECT_EQ(goldens::pdfToFolder(d, "KONAKLIK_DOCUMENTS_PDF", ad), "");
}

class DurumFixture : public studenttest::OgrenciFixture {
protected:
    struct Ogr {
        qint64 no;
        QString adi, soyadi, sinif;
        QString turu, servis, donus;  // Ogr_Turu, Ogr_Servis, A_Ogr_EvciDonus
        QString bina, kat, oda;
        QVariant cinsiyet = QStringLiteral("E");
        qint64 okulNo = 0;
    };
    void ogrenciEkle(db::Database& v, const Ogr& o)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Turu, Ogr_Servis, "
                  "Ogr_Nufus_Cinsiyet, Ogr_Numarasi) VALUES (?,?,?,?,?,?,?,?)",
                  {o.no, o.adi, o.soyadi, o.sinif, o.turu, o.servis, db::Value::fromVariant(o.cinsiyet), o.okulNo},
                  db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                  "A_Ogr_EvciDonus, A_Ogr_Yatak_No, A_Ogr_Dolap_No) VALUES (?,?,?,?,?,?,?)",
                  {o.no, o.bina, o.kat, o.oda, o.donus, QString::number(o.no % 6 + 1), QString::number(o.no % 4 + 1)},
                  db::FailOnError);
    }
};

}  // namespace documenttest
