#pragma once
// A year file made by the schema code and filled with students whose every
// column of both student tables holds a value (texts cut to their column's
// width), for the screens that list students: two schools with a department
// and a field each, buildings "A" and "B" (students alternate between them)
// and their rooms.

#include "bench/BenchOturumu.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

inline void doluOgrenciYili(const QString& yil, int ogrenci)
{
    db::Database v = core::YilVeritabaniAc(QString(), yil);
    db::Transaction tx(v);
    v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (1, 'Atatürk Anadolu Lisesi'), "
              "(2, 'Cumhuriyet Fen Lisesi')",
              {}, db::FailOnError);
    v.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (1, 1, 'Sayısal'), "
              "(2, 1, 'Fen')",
              {}, db::FailOnError);
    v.execute("INSERT INTO ALANLAR (LNGOKULNO, LNGALANSIRA, TXTALANACIKLAMA) VALUES (1, 1, 'Fen Bilimleri'), "
              "(2, 1, 'Matematik')",
              {}, db::FailOnError);
    for (const char* bina : {"A", "B"})
        for (int oda = 1; oda <= 20; ++oda)
            v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi) "
                      "VALUES (?, '1', ?, 'Y', 60)",
                      {bina, QString::number(100 + oda)}, db::FailOnError);

    struct Tablo {
        const char* ad;
        const char* anahtar;
    };
    for (const Tablo t : {Tablo{"OgrenciGenel", "Ogr_Konaklik_No"}, Tablo{"OgrenciKonaklik", "A_Ogr_Konaklik_No"}}) {
        QList<db::FieldInfo> kolonlar;
        {
            db::Recordset rs = v.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(QLatin1String(t.ad)));
            for (int i = 0; i < rs.fieldCount(); ++i)
                if (!rs.fieldInfo(i).autoIncrement) kolonlar << rs.fieldInfo(i);
        }
        QStringList adlar, yerler;
        for (const db::FieldInfo& k : kolonlar) {
            adlar << k.name;
            yerler << QStringLiteral("?");
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(QLatin1String(t.ad), adlar.join(QStringLiteral(", ")),
                                     yerler.join(QStringLiteral(", ")));
        // A value for every column: the keys and the placement as the lists
        // need them, any other column a text, a date, a flag or a number.
        const auto deger = [&t](const db::FieldInfo& k, int no) -> db::Value {
            const QString& ad = k.name;
            if (ad == QLatin1String(t.anahtar)) return no;
            if (ad == QLatin1String("A_Ogr_Bina_No")) return QString(no % 2 ? u'A' : u'B');
            if (ad == QLatin1String("A_Ogr_Oda_No")) return QString::number(101 + no % 20);
            if (ad == QLatin1String("A_Ogr_Okul_No")) return 1 + no % 2;
            if (ad == QLatin1String("Ogr_Numarasi")) return 1000 + no;
            if (ad == QLatin1String("Ogr_Nufus_Kan_grubu")) return QString::number(1 + no % 8);
            if (ad == QLatin1String("Ogr_MernisNo"))
                return QStringLiteral("1234567%1").arg(no, 4, 10, QLatin1Char('0'));
            switch (k.type) {
            case db::DaoType::Text:
            case db::DaoType::Memo: {
                const QString s = QStringLiteral("Öğrenci %1 %2").arg(no).arg(ad);
                return k.size > 0 ? s.left(k.size) : s;
            }
            case db::DaoType::Date: return QDate(2010, 1, 1).addDays(no % 365);
            case db::DaoType::Boolean: return no % 2 == 0;
            default: return 1;
            }
        };
        for (int no = 1; no <= ogrenci; ++no) {
            db::Params degerler;
            for (const db::FieldInfo& k : kolonlar)
                degerler.push_back(deger(k, no));
            v.execute(sql, degerler, db::FailOnError);
        }
    }
    tx.commit();
}

// An empty year and years of 500 and 2,000 such students, made once in a data
// root of their own; `yilSec` opens the session on one of them.
inline const QString kBosYil = QStringLiteral("2023-2024");
inline const QString kYil500 = QStringLiteral("2024-2025");
inline const QString kYil2000 = QStringLiteral("2025-2026");

inline void yilSec(const QString& ogretimYili)
{
    struct Yillar {
        QTemporaryDir kok;
        Yillar()
        {
            benchOturumu(kok.path(), kBosYil).adTablolariniDoldur();
            doluOgrenciYili(kBosYil, 0);
            doluOgrenciYili(kYil500, 500);
            doluOgrenciYili(kYil2000, 2000);
        }
    };
    static Yillar yillar;
    benchOturumu(yillar.kok.path(), ogretimYili);
}
