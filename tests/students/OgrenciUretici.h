#pragma once
// Makes a year of students the way the student form would: each student is
// typed into a record that the form's load filled, placed through the
// placement lists (first free bed and locker of a room of his gender) and
// stored with the save, photo included. What the save does not write (the
// study-hall seat and absences, the items handed out, roll-call codes in the
// day-strings) is added directly afterwards, as the screens of those
// subsystems would.
//
// Header only, so that the logic tests and the screen tests can both use it.

#include "core/Oturum.h"
#include "platform/db/Database.h"
#include "students/BosYerler.h"
#include "students/FormListeleri.h"
#include "students/OgrenciServisi.h"
#include "students/OkulSecimi.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

namespace studenttest {

struct UretilenOgrenci {
    qint64 no = 0;        // boarding number
    qint64 okulNo = 0;    // school number of the student (Ogr_Numarasi)
    qint64 okul = 0;      // the school (Okul_No)
    QString adi, soyadi;
    bool erkek = true;
    QString bina, kat, oda, yatak, dolap;
};

struct UretimSecenekleri {
    int sayi = 500;
    qint64 ilkNo = 1;
    int fotografGenislik = 64;   // 0: no photo
    int fotografYukseklik = 48;
    int devamsizlik = 20;        // study-hall absences a student
    int zimmet = 3;              // items a student
};

// Schools 1 and 2 with a department and a field each, boys' building "A"
// and girls' building "B" (4 floors of 11 dormitory rooms of 6 beds), a
// study hall, a room of another kind, and a member of staff who hands out
// items.
inline void ReferanslariUret(db::Database& v)
{
    db::Transaction tx(v);
    v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (1, 'Atatürk Anadolu Lisesi'), (2, 'Cumhuriyet Fen Lisesi')",
              {}, db::FailOnError);
    v.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (1, 1, 'Sayısal'), "
              "(2, 1, 'Fen')", {}, db::FailOnError);
    v.execute("INSERT INTO ALANLAR (LNGOKULNO, LNGALANSIRA, TXTALANACIKLAMA) VALUES (1, 1, 'Fen Bilimleri'), "
              "(2, 1, 'Matematik')", {}, db::FailOnError);
    for (const char* bina : {"A", "B"})
        for (int kat = 1; kat <= 4; ++kat)
            for (int oda = 1; oda <= 11; ++oda)
                v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, "
                          "ODA_DolapSayisi, ODA_CINSIYET) VALUES (?,?,?,'Y',6,6,?)",
                          {bina, QString::number(kat), QString::number(kat * 100 + oda), *bina == 'A' ? 1 : 2},
                          db::FailOnError);
    v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, ODA_DolapSayisi) "
              "VALUES ('A', '0', 'ETÜT1', 'E', 120, 0), ('A', '0', 'REVİR', 'D', 2, 0)",
              {}, db::FailOnError);
    v.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi, G_Gorevi) VALUES (7001, 'Hasan', 'Yılmaz', "
              "'Belletmen')", {}, db::FailOnError);
    tx.commit();
}

// Names spread over the whole alphabet, the Turkish letters included.
inline QString UretilenSoyadi(int i)
{
    static const char* soyadlari[] = {
        "Acar",   "Akın",   "Aksoy",  "Aydın", "Bayram", "Bulut",  "Can",     "Cengiz", "Çakır",  "Çelik",
        "Demir",  "Doğan",  "Erdem",  "Erol",  "Güneş",  "Gür",    "Hakan",   "Işık",   "İnce",   "Kaya",
        "Koç",    "Kurt",   "Özdemir", "Öztürk", "Polat", "Sarı",  "Şahin",   "Şimşek", "Tekin",  "Uçar",
        "Ünal",   "Vural",  "Yıldız", "Yılmaz", "Zengin"};
    return QString::fromUtf8(soyadlari[i % std::size(soyadlari)]);
}

inline QString UretilenAdi(int i, bool erkek)
{
    static const char* erkekler[] = {"Ahmet", "Burak", "Cem", "Çağan", "Emre", "Furkan", "Gökhan",
                                     "İbrahim", "Kerem", "Mert", "Onur", "Ömer", "Serkan", "Yusuf"};
    static const char* kizlar[] = {"Ayşe", "Büşra", "Ceren", "Çiğdem", "Deniz", "Elif", "Gül",
                                   "Irmak", "İpek", "Melek", "Özge", "Selin", "Şule", "Zeynep"};
    return erkek ? QString::fromUtf8(erkekler[(i / 7) % std::size(erkekler)])
                 : QString::fromUtf8(kizlar[(i / 7) % std::size(kizlar)]);
}

// The photo of student i: a picture with a colour of its own.
inline QImage UretilenFotograf(int i, int genislik, int yukseklik)
{
    QImage r(genislik, yukseklik, QImage::Format_RGB32);
    r.fill(QColor::fromHsv((i * 37) % 360, 160, 200));
    return r;
}

// Stores the students; each save must succeed, otherwise `hata` gets the
// save's message and the students made so far are returned.
inline QVector<UretilenOgrenci> OgrencileriUret(db::Database& v, const UretimSecenekleri& s, QString* hata = nullptr)
{
    using students::OgrenciKaydi;
    QVector<UretilenOgrenci> uretilen;
    // The form's load, once: every student starts from these lists.
    OgrenciKaydi bos;
    students::FormYukle(bos, v);
    const bool serbest = students::SerbestDolapAtamasi();
    const QString liste = QStringLiteral("Cmb_Oda_Bilgileri(%1)");
    int sira[2] = {0, 0};  // rooms filled so far, boys and girls
    for (int i = 0; i < s.sayi; ++i) {
        UretilenOgrenci o;
        o.no = s.ilkNo + i;
        o.okulNo = 1000 + o.no;
        o.okul = 1 + i % 2;
        o.erkek = i % 2 == 0;
        o.adi = UretilenAdi(i, o.erkek);
        o.soyadi = UretilenSoyadi(i);

        OgrenciKaydi k = bos;
        k[QStringLiteral("txtKonaklik_No")].metin = QString::number(o.no);
        k[QStringLiteral("txtOkul_No")].metin = QString::number(o.okulNo);
        k[QStringLiteral("w_ogr_adi")].metin = o.adi;
        k[QStringLiteral("w_ogr_soyadi")].metin = o.soyadi;
        k[QStringLiteral("w_ogr_sinif")].metin = QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 3));
        k[QStringLiteral("w_ogr_kayit_tarih")].metin = QStringLiteral("01.09.2026");
        k[QStringLiteral("w_ogr_nufus_cinsiyete")].isaret = o.erkek;
        k[QStringLiteral("w_ogr_nufus_cinsiyetk")].isaret = !o.erkek;
        k[QStringLiteral("Cmb_OgrenciTuru")].sec(i % 4);
        k[QStringLiteral("Chk_Evci")].isaret = i % 3 == 0;
        k[QStringLiteral("txtKonaklik(13)")].metin = QString::number(50 * (i % 5));

        // The school, as a pick in its list, with its first department and field.
        students::KontrolDegeri& okul = k[QStringLiteral("Cmb_Okul")];
        okul.sec(int(o.okul) - 1);
        students::OkulSec(v, k);
        for (const char* l : {"w_ogr_bolumu", "w_ogr_alani"}) {
            students::KontrolDegeri& b = k[QString::fromLatin1(l)];
            if (b.ogeler.size() > 1) b.sec(1);
        }

        // The placement: building, floor, room picked in turn, then the
        // first free bed and locker the lists offer.
        students::BinaKatOdaDoldur(v, k, 0, serbest);
        const int oda = sira[o.erkek ? 0 : 1]++ / 6;
        const auto sec = [&](int e, const QString& oge) {
            const int konum = int(k[liste.arg(e)].ogeler.indexOf(oge));
            students::YerSec(v, k, e, konum, serbest);
        };
        o.bina = o.erkek ? QStringLiteral("A") : QStringLiteral("B");
        o.kat = QString::number(1 + oda / 11);
        o.oda = QString::number((1 + oda / 11) * 100 + 1 + oda % 11);
        sec(0, o.bina);
        sec(1, o.kat);
        sec(2, o.oda);
        for (int e : {3, 4})
            if (!k[liste.arg(e)].ogeler.isEmpty()) students::YerSec(v, k, e, 0, serbest);
        o.yatak = k.metin(liste.arg(3));
        o.dolap = k.metin(liste.arg(4));

        if (s.fotografGenislik > 0) {
            k.fotograf = UretilenFotograf(i, s.fotografGenislik, s.fotografYukseklik);
            k.fotografYeni = true;
        }
        core::oturum().SecilenKonaklikNo = 0;  // a new student
        const core::KayitBildirimi r = students::OgrenciKaydet(k).bildirim;
        if (!r.kaydedildi || !r.metin.isEmpty()) {
            if (hata) *hata = QStringLiteral("%1: %2").arg(o.no).arg(r.metin);
            return uretilen;
        }
        uretilen.push_back(o);
    }

    // What other screens add to a boarding student.
    db::Transaction tx(v);
    QString gunler(372, u' ');
    for (int g = 0; g < 372; g += 9) gunler[g] = u'X';
    int koltuk = 0;
    for (const UretilenOgrenci& o : uretilen) {
        v.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=?, D_Oglen=? WHERE D_Ogr_Konaklik_No=?",
                  {gunler, gunler, o.no}, db::FailOnError);
        v.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira) "
                  "VALUES ('A', '0', 'ETÜT1', ?, ?)",
                  {o.no, ++koltuk}, db::FailOnError);
        for (int d = 0; d < s.devamsizlik; ++d)
            v.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU) "
                      "VALUES (?,?,?, '19:30', 'D')",
                      {o.no, QStringLiteral("202610%1").arg(1 + d, 2, 10, QLatin1Char('0')), 1 + d % 2},
                      db::FailOnError);
        for (int z = 0; z < s.zimmet; ++z)
            v.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari, "
                      "Z_Teslim_Eden_No, Z_Aciklama) VALUES (?,?,1,7001,'')",
                      {o.no, QStringList{"Battaniye", "Yastık", "Dolap Anahtarı", "Nevresim"}.at(z % 4)},
                      db::FailOnError);
    }
    tx.commit();
    return uretilen;
}

}  // namespace studenttest
