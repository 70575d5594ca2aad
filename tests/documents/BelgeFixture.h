#pragma once
// Boarding students for the document screens in the scratch year files of
// the student fixture: rooms, schools and students with the columns the
// lists print, inserted directly.

#include "tests/students/OgrenciFixture.h"
#include "tests/students/OgrenciUretici.h"

#include <QMap>

namespace documentstest {

class BelgeFixture : public studenttest::OgrenciFixture {
protected:
    struct Ogr {
        qint64 no;
        QString adi, soyadi, sinif;
        QString bina, kat, oda;
        QMap<QString, QVariant> diger = {};  // further columns of either row, by name
    };
    // Columns of OgrenciKonaklik start with "A_Ogr_"; the rest are OgrenciGenel's.
    void ogrenciEkle(db::Database& v, const Ogr& o)
    {
        QString gAd = QStringLiteral("Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif"), gYer = QStringLiteral("?,?,?,?");
        QString kAd = QStringLiteral("A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No"), kYer = gYer;
        db::Params gp{o.no, o.adi, o.soyadi, o.sinif}, kp{o.no, o.bina, o.kat, o.oda};
        for (auto it = o.diger.cbegin(); it != o.diger.cend(); ++it) {
            const bool konaklik = it.key().startsWith(QLatin1String("A_Ogr_"));
            (konaklik ? kAd : gAd) += QStringLiteral(", ") + it.key();
            (konaklik ? kYer : gYer) += QStringLiteral(",?");
            (konaklik ? kp : gp).push_back(db::Value::fromVariant(it.value()));
        }
        v.execute(QStringLiteral("INSERT INTO OgrenciGenel (%1) VALUES (%2)").arg(gAd, gYer), gp, db::FailOnError);
        v.execute(QStringLiteral("INSERT INTO OgrenciKonaklik (%1) VALUES (%2)").arg(kAd, kYer), kp, db::FailOnError);
    }
    // The signed-in school of the register forms' layouts, school 1 of
    // the year file.
    void kirikhanOkulu(db::Database& v)
    {
        core::Oturum& o = core::oturum();
        o.OkulIsmi = QStringLiteral("Kırıkhan Anadolu Lisesi");
        o.Sehir = QStringLiteral("HATAY");
        o.Ilce = QStringLiteral("KIRIKHAN");
        okul(v, 1, "Kırıkhan Anadolu Lisesi");
    }
    // Two buildings (one with a quote in its name), a study room among the
    // dormitory rooms, eight students (one without a room).
    void ornekYurt(db::Database& v)
    {
        oda(v, "A", "1", "101");
        oda(v, "A", "1", "102");
        oda(v, "A", "2", "201");
        oda(v, "A", "2", "E1", QStringLiteral("E"));
        oda(v, "B'", "1", "11");
        const Ogr ogr[] = {
            {100, "Bora", "Ak", "9-A", "A", "1", "101", {{"A_Ogr_Yardim", "1"}}},
            {101, "Cansu", "Bal", "9-B", "A", "1", "102"},
            {102, "Can", "Cem", "10-A", "A", "2", "201", {{"A_Ogr_Yardim", "1"}}},
            {103, "Ali", "Dağ", "10-B", "B'", "1", "11"},
            {90, "Zeki", "Er", "11-A", "A", "1", "101"},
            {104, "Veli", "Şen", "9-A", "A", "1", "101"},
            {105, "Çağla", "Öz", "12-A", "", "", ""},
            {107, "Ilgın", "İnce", "9-C", "A", "2", "201"},
        };
        for (const Ogr& o : ogr)
            ogrenciEkle(v, o);
    }
    // A year of generated students in place of everything in the file
    // (two schools, buildings A and B), with the identity and guardian
    // columns the documents print filled in, and an official heading.
    void uretilmisYurt(db::Database& v, int sayi, int fotografGenislik = 0)
    {
        for (const char* tablo : {"OgrenciGenel", "OgrenciKonaklik", "Oda", "Okul", "BOLUMLER", "ALANLAR", "Gorevli"})
            v.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)));
        studenttest::ReferanslariUret(v);
        studenttest::UretimSecenekleri u;
        u.sayi = sayi;
        u.ilkNo = 100;
        u.fotografGenislik = fotografGenislik;
        u.devamsizlik = 0;
        u.zimmet = 0;
        QString hata;
        studenttest::OgrencileriUret(v, u, &hata);
        ASSERT_TRUE(hata.isEmpty()) << qPrintable(hata);
        v.execute("UPDATE OgrenciGenel SET Ogr_Nufus_Baba_Adi = 'Mehmet', Ogr_Nufus_Ana_Adi = 'Fatma', "
                  "Ogr_Nufus_Dogum_Tarih = '20100315', Ogr_Nufus_Dogum_Yeri = 'Kırıkhan', Ogr_MernisNo = '12345678901', "
                  "Ogr_Turu = '0', Ogr_Veli_Ev_Adresi = 'Cumhuriyet Mahallesi Atatürk Caddesi No: 15 Daire: 7 Kırıkhan "
                  "Hatay', Ogr_Veli_CepTelefon = '0532 111 22 33'",
                  {}, db::FailOnError);
        core::Oturum& o = core::oturum();
        o.ResmiBaslik1 = QStringLiteral("T.C.");
        o.ResmiBaslik2 = QStringLiteral("KIRIKHAN KAYMAKAMLIĞI");
        o.ResmiBaslik3 = QStringLiteral("Kırıkhan Anadolu Lisesi Müdürlüğü");
        o.ResmiBaslik4 = QStringLiteral("Pansiyon Müdürlüğü");
        o.OkulMuduru = QStringLiteral("Ahmet Demir");
        o.MudurYardimcisi = QStringLiteral("Selin Koç");
    }
};

}  // namespace documentstest
