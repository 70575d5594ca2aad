#pragma once
// A boarding house's duty year in numbers a user would recognise: two
// schools, students with boarding numbers from 100, staff with register
// numbers from 5001, duty places in buildings "A" and "B", numbered slots
// and duties written straight into the year file as the roster would leave
// them. Header only and without the test framework, so that the logic
// tests, the screen tests and the benchmark share it.

#include "platform/db/Database.h"
#include "platform/report/Document.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace dutytest {

struct NobetVerisi {
    int ogrenci = 40;
    int gorevli = 30;
    int yer = 30;
    int zaman = 40;
};

inline QString VeriAdi(int i)
{
    static const char* adlar[] = {"Ahmet", "Ayşe", "Burak", "Cemile", "Çağrı", "Deniz", "Elif", "Fatih",
                                  "Gül",   "Hakan", "Irmak", "İsmail", "Kemal", "Leyla", "Mert", "Nazlı",
                                  "Oğuz",  "Özge", "Pınar", "Rıza", "Selin", "Şule", "Tuncay", "Ümit"};
    return QString::fromUtf8(adlar[i % 24]);
}

inline QString VeriSoyadi(int i)
{
    static const char* soyadlar[] = {"Acar", "Aydın", "Bulut", "Çakır", "Demir", "Doğan", "Erdem", "Güneş",
                                     "Işık", "İnce",  "Kaya",  "Koç",   "Özdemir", "Öztürk", "Polat", "Şahin",
                                     "Şimşek", "Tekin", "Ünal", "Yıldız", "Yılmaz"};
    return QString::fromUtf8(soyadlar[(i * 4) % 21]);
}

// Schools, students, staff, places and slots (not the duties).
inline void TemelVeriyiYaz(db::Database& v, const NobetVerisi& n = {})
{
    db::Transaction tx(v);
    v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (1, 'Atatürk Anadolu Lisesi'), "
              "(2, 'Cumhuriyet Mesleki ve Teknik Anadolu Lisesi')",
              {}, db::FailOnError);
    for (int i = 0; i < n.ogrenci; ++i) {
        const qint64 no = 100 + i;
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                  "VALUES (?,?,?,?,?)",
                  {no, 1200 + i, VeriAdi(i), VeriSoyadi(i), QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 3))},
                  db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?,?)", {no, 1 + i % 2},
                  db::FailOnError);
    }
    for (int i = 0; i < n.gorevli; ++i)
        v.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi, G_Gorevi, G_GorevYeri) VALUES (?,?,?,?,?)",
                  {5001 + i, VeriAdi(i + 5), VeriSoyadi(i + 3),
                   i % 3 == 0 ? QStringLiteral("Belletmen Öğretmen") : QStringLiteral("Nöbetçi Öğretmen"), 1 + i % n.yer},
                  db::FailOnError);
    for (int i = 0; i < n.yer; ++i) {
        const bool a = i < n.yer / 2;
        v.execute("INSERT INTO GorevYeri (GY_No, GY_Adi, GY_Bina_No, GY_Kat_No, GY_Oda_No) VALUES (?,?,?,?,?)",
                  {1 + i,
                   (i % 3 == 0 ? QStringLiteral("Yatakhane Koridoru ") : i % 3 == 1 ? QStringLiteral("Etüt Salonu ")
                                                                                      : QStringLiteral("Yemekhane "))
                       + QString::number(1 + i),
                   a ? QStringLiteral("A") : QStringLiteral("B"), QString::number(1 + i % 4),
                   QString::number(100 + i)},
                  db::FailOnError);
    }
    static const char* saatler[] = {"07-08", "12-13", "17-19", "19-21", "21-23", "23-07"};
    for (int i = 0; i < n.zaman; ++i)
        v.execute("INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (?,?,?)",
                  {1 + i, QString::fromLatin1(saatler[i % 6]), 1 + i % n.yer}, db::FailOnError);
    tx.commit();
}

// One duty row as the roster writes it.
inline void NobetYaz(db::Database& v, const QDate& tarih, const QString& tur, qint64 nobetNo, qint64 no,
                     int gorevliTuru = 0, int saat = 0)
{
    v.execute("INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati, "
              "GR_NobetSaataraligi1, GR_NobetSaataraligi2) VALUES (?,?,?,?,?,?,0,0)",
              {tarih, tur, nobetNo, no, gorevliTuru, saat}, db::FailOnError);
}

// Every day from `bas` to `bit`: `ogrenciGunde` student duties and
// `gorevliGunde` staff duties, holders and slots taken in turn. Returns the
// number of rows written.
inline int NobetleriYaz(db::Database& v, const QDate& bas, const QDate& bit, int ogrenciGunde, int gorevliGunde,
                        const NobetVerisi& n = {})
{
    db::Transaction tx(v);
    int sayi = 0, o = 0, g = 0;
    for (QDate d = bas; d <= bit; d = d.addDays(1)) {
        for (int i = 0; i < ogrenciGunde; ++i, ++o, ++sayi)
            NobetYaz(v, d, QStringLiteral("O"), 1 + (o % n.zaman), 100 + (o * 3) % n.ogrenci, 0, 1 + o % 3);
        for (int i = 0; i < gorevliGunde; ++i, ++g, ++sayi)
            NobetYaz(v, d, QStringLiteral("G"), 1 + ((g * 3) % n.zaman), 5001 + (g * 11) % n.gorevli, 1 + g % 2,
                     g % 2 == 0 ? 8 : 4);
    }
    tx.commit();
    return sayi;
}

// The texts a control printed, page after page, its lines joined by "|".
inline QStringList SayfaMetinleri(const rpt::Document& d, const QString& ad)
{
    QStringList l;
    for (int i = 0; i < d.count(); ++i)
        for (const auto& item : d.page(i).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad)
                l << t->lines.join(u'|');
    return l;
}

}  // namespace dutytest
