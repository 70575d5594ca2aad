#pragma once
// Students with a row in each of the six tables that hang on a boarding
// number, their photos, and a dump of a file to compare before and after,
// for the tests of the student form's commands.

#include "tests/students/OgrenciFixture.h"

#include "core/Oturum.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

namespace studenttest {

class PanelFixture : public OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().YazmaYetkileri[QStringLiteral("G1")] = QStringLiteral("1");
    }

    // A student: boarding and general row, attendance, a study-hall seat, two
    // study-hall absences and `zimmet` items.
    static void ogrenci(db::Database& v, qint64 no, qint64 okulNo, const QString& adi, const QString& soyadi,
                        int zimmet = 2, const QString& bina = QStringLiteral("A"), const QString& oda = QStringLiteral("101"))
    {
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                  "A_Ogr_Yatak_No, A_Ogr_Okul_No, A_Ogr_Ayrilma_Tarihi, A_Ogr_Ayrilma_Nedeni) VALUES (?,?,?,?,?,?,?,?)",
                  {no, bina, "1", oda, "2", 1, "__.__.____", ""}, db::FailOnError);
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi, Ogr_Sinif) "
                  "VALUES (?,?,?,?,?)",
                  {no, soyadi, adi, okulNo, "9A"}, db::FailOnError);
        v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                  {no, QString(372, u' '), QString(372, u' ')}, db::FailOnError);
        v.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira, "
                  "Etud_Sinif_Baskani) VALUES ('E','0','E1',?,?,0)",
                  {no, no % 100}, db::FailOnError);
        for (int g = 1; g <= 2; ++g)
            v.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU, TXTACIKLAMA, "
                      "LNGODANO) VALUES (?,?,?,'19:00','D','yok',0)",
                      {no, QStringLiteral("2026100%1").arg(g), g}, db::FailOnError);
        for (int z = 1; z <= zimmet; ++z)
            v.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari) VALUES (?,?,?)",
                      {no, QStringLiteral("Malzeme %1").arg(z), z}, db::FailOnError);
    }

    // Rows of a number in each of the six tables.
    static std::vector<qint64> satirlar(db::Database& v, qint64 no)
    {
        std::vector<qint64> s;
        for (const char* t : {"OgrenciKonaklik WHERE A_Ogr_Konaklik_No", "OgrenciGenel WHERE Ogr_Konaklik_No",
                              "OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No", "EtutOgrencileri WHERE Etud_Konaklik_No",
                              "ETUTDEVAM WHERE LNGOGRNO", "OgrenciZimmet WHERE Z_Ogr_Konaklik_No"})
            s.push_back(v.scalar(QStringLiteral("SELECT Count(*) FROM %1=?").arg(QLatin1String(t)), {no}).asInt());
        return s;
    }

    static QString fotografKlasoru(bool arsiv, const QString& yil)
    {
        return core::KurumVeriKlasoru() + (arsiv ? "/FotografArsiv/" : "/Fotograf/") + yil;
    }
    // A small JPEG photo of a number; its path.
    static QString fotograf(qint64 no, bool arsiv, const QString& yil, const QString& uzanti = QStringLiteral("JPG"))
    {
        QDir().mkpath(fotografKlasoru(arsiv, yil));
        QImage resim(32, 24, QImage::Format_RGB32);
        resim.fill(QColor(static_cast<int>(no % 200), 90, 40));
        const QString yol = fotografKlasoru(arsiv, yil) + QStringLiteral("/%1.%2").arg(no, 8, 10, QChar(u'0')).arg(uzanti);
        EXPECT_TRUE(resim.save(yol, "JPEG"));
        return yol;
    }
    static QStringList fotograflar(bool arsiv, const QString& yil)
    {
        return QDir(fotografKlasoru(arsiv, yil)).entryList(QDir::Files, QDir::Name);
    }

    // Every row of the student tables of a file, to compare before and after.
    static std::string dokum(db::Database& v)
    {
        QString s;
        for (const char* t : {"OgrenciKonaklik", "OgrenciGenel", "OgrenciDevamsizlik", "EtutOgrencileri", "ETUTDEVAM",
                              "OgrenciZimmet", "Oda", "Okul"}) {
            db::Recordset rs = v.query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)));
            for (; !rs.eof(); rs.moveNext()) {
                s += QLatin1String(t) + u':';
                for (int i = 0; i < rs.fieldCount(); ++i) s += rs.fields(i).value().asString() + u'|';
                s += u'\n';
            }
        }
        return s.toStdString();
    }
};

}  // namespace studenttest
