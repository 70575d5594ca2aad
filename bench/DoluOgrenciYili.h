#pragma once
// A year file made by the schema code and filled with students whose every
// column of both student tables holds a value (texts cut to their column's
// width), for the screens that list students: two schools with a department
// and a field each, buildings "A" and "B" (students alternate between them)
// and their rooms.

#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

inline void doluOgrenciYili(const QString& yil, int ogrenci)
{
    db::Database v = core::YilVeritabaniAc(QString(), yil);
    db::Transaction tx(v);
    v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (1, 'Atatürk Anadolu Lisesi'), (2, 'Cumhuriyet Fen Lisesi')",
              {}, db::FailOnError);
    v.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (1, 1, 'Sayısal'), (2, 1, 'Fen')",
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
        for (int no = 1; no <= ogrenci; ++no) {
            db::Params degerler;
            for (const db::FieldInfo& k : kolonlar) {
                const QString ad = k.name;
                if (ad == QLatin1String(t.anahtar)) degerler.push_back(db::Value(no));
                else if (ad == QLatin1String("A_Ogr_Bina_No")) degerler.push_back(db::Value(QString(no % 2 ? u'A' : u'B')));
                else if (ad == QLatin1String("A_Ogr_Oda_No")) degerler.push_back(db::Value(QString::number(101 + no % 20)));
                else if (ad == QLatin1String("A_Ogr_Okul_No")) degerler.push_back(db::Value(1 + no % 2));
                else if (ad == QLatin1String("Ogr_Numarasi")) degerler.push_back(db::Value(1000 + no));
                else if (ad == QLatin1String("Ogr_Nufus_Kan_grubu")) degerler.push_back(db::Value(QString::number(1 + no % 8)));
                else if (ad == QLatin1String("Ogr_MernisNo")) degerler.push_back(db::Value(QStringLiteral("1234567%1").arg(no, 4, 10, QLatin1Char('0'))));
                else switch (k.type) {
                    case db::DaoType::Text:
                    case db::DaoType::Memo: {
                        const QString s = QStringLiteral("Öğrenci %1 %2").arg(no).arg(ad);
                        degerler.push_back(db::Value(k.size > 0 ? s.left(k.size) : s));
                        break;
                    }
                    case db::DaoType::Date: degerler.push_back(db::Value(QDate(2010, 1, 1).addDays(no % 365))); break;
                    case db::DaoType::Boolean: degerler.push_back(db::Value(no % 2 == 0)); break;
                    default: degerler.push_back(db::Value(1)); break;
                    }
            }
            v.execute(sql, degerler, db::FailOnError);
        }
    }
    tx.commit();
}
