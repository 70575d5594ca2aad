#pragma once
// Boarding students for the document screens in the scratch year files of
// the student fixture: rooms, schools and students with the columns the
// lists print, inserted directly.

#include "tests/students/OgrenciFixture.h"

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
};

}  // namespace documentstest
