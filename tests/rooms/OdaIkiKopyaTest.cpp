// Two copies of the program on one year file: copy A lists the rooms, copy
// B (a separate process) stores its change, copy A saves its own. Each
// copy's change survives, the same field is asked about with no transaction
// open, a room B deleted is never added back and one B added never
// written over.

#include "rooms/OdaCinsiyet.h"
#include "rooms/OdaDegistirme.h"
#include "rooms/OdaTanimlama.h"
#include "tests/rooms/OdaFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/BildirimBeklentisi.h"
#include "tests/support/YenidenYapilanKayit.h"

#include <functional>

using namespace rooms;

namespace {

using OdaIkiKopya = roomtest::OdaFixture;

// -1: nothing may be asked; 0 "Hayır"; 1 "Evet".
struct OdaSorusu {
    int cevap = -1;
    int soruldu = 0;
    QStringList alanlar;
};

TEST_F(OdaIkiKopya, ARoomRowSavesOnlyTheClerksChange)
{
    struct Durum {
        const char* ad;
        // Copy A's room as stored before; B's statement (%1: the room).
        const char* ilkSatir;
        const char* arkadan;
        // A's save: the grid row's save, the short dialog's, or a rename.
        enum { Satir, YeniSatir, Kisa, KisaYeni, AdDegistir } kayit;
        int cevap;
        core::KayitTuru beklenen;
        // Stored afterwards: beds, lockers, kind, description ("-" no row).
        const char* sonra;
    };
    // The room is stored with a lower-case kind and no bed count: the grid
    // shows YATAKHANE and 0, and a save that leaves them keeps them so.
    const char* ilk = "INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_DolapSayisi, ODA_M2, "
                      "ODA_Aciklama) VALUES ('A', '1', '%1', 'y', 4, 12.5, 'Kuzey')";
    const Durum durumlar[] = {
        {"other field", ilk, "UPDATE Oda SET ODA_Aciklama='Arkadan' WHERE ODA_Oda_No='%1'", Durum::Satir, -1,
         core::KayitTuru::Kaydedildi, "|6|y|Arkadan"},
        {"same field, Hayır", ilk, "UPDATE Oda SET ODA_DolapSayisi=8 WHERE ODA_Oda_No='%1'", Durum::Satir, 0,
         core::KayitTuru::Degismedi, "|8|y|Kuzey"},
        {"same field, Evet", ilk, "UPDATE Oda SET ODA_DolapSayisi=8 WHERE ODA_Oda_No='%1'", Durum::Satir, 1,
         core::KayitTuru::Kaydedildi, "|6|y|Kuzey"},
        {"deleted", ilk, "DELETE FROM Oda WHERE ODA_Oda_No='%1'", Durum::Satir, -1, core::KayitTuru::Gitmis, "-"},
        {"renamed after the other copy deleted it", ilk, "DELETE FROM Oda WHERE ODA_Oda_No='%1'", Durum::AdDegistir,
         -1, core::KayitTuru::Gitmis, "-"},
        {"added while typed", nullptr,
         "INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_DolapSayisi) VALUES ('A', '1', '%1', 'E', 2)",
         Durum::YeniSatir, -1, core::KayitTuru::Eklenmis, "|2|E|"},
        {"short dialog: other field", ilk, "UPDATE Oda SET ODA_Aciklama='Arkadan' WHERE ODA_Oda_No='%1'", Durum::Kisa,
         -1, core::KayitTuru::Kaydedildi, "|6|y|Arkadan"},
        {"short dialog: deleted", ilk, "DELETE FROM Oda WHERE ODA_Oda_No='%1'", Durum::Kisa, -1, core::KayitTuru::Gitmis,
         "-"},
        {"short dialog: added while typed", nullptr,
         "INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_DolapSayisi) VALUES ('A', '1', '%1', 'E', 2)",
         Durum::KisaYeni, -1, core::KayitTuru::Eklenmis, "|2|E|"},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString oda = QString::number(++n);
        if (d.ilkSatir) v_.execute(QString::fromUtf8(d.ilkSatir).arg(oda), {}, db::FailOnError);
        OdaTanimlama t(v_);
        // A shows the rooms, the short dialog its list.
        if (d.kayit == Durum::Kisa || d.kayit == Durum::KisaYeni)
            t.TumOdalar();
        else
            t.Odalar("A", "1");
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yol_, QString::fromUtf8(d.arkadan).arg(oda)));

        OdaSorusu s;
        s.cevap = d.cevap;
        const core::DegisiklikSorucu sor = [&](const QList<core::DegisenAlan>& alanlar) {
            ++s.soruldu;
            EXPECT_FALSE(v_.inTransaction());
            for (const core::DegisenAlan& a : alanlar) s.alanlar << a.ad + u':' + a.kayitli + u'>' + a.ekrandaki;
            return s.cevap == 1;
        };
        core::KayitBildirimi sonuc;
        OdaDegerleri deger;     // the row as shown, with the clerk's locker count
        deger.dolap = 6;
        deger.m2 = 12.5;
        deger.turKodu = TurHarfi(kYatakhane);
        deger.aciklama = QStringLiteral("Kuzey");
        switch (d.kayit) {
        case Durum::Satir:
            sonuc = t.OdaKaydet("A", "1", oda, oda, &deger, sor);
            break;
        case Durum::YeniSatir:
            sonuc = t.OdaKaydet("A", "1", oda, "", &deger, sor);
            break;
        case Durum::Kisa:
        case Durum::KisaYeni:
            // The stored lower-case kind shows as DİĞER in the short dialog.
            sonuc = t.KisaKaydet("A", "1", oda, "0", "6", "12.5", "Kuzey", KisaTurMetni("y"), sor);
            break;
        case Durum::AdDegistir:
            sonuc = t.YenidenAdlandir(Seviye::Oda, "A", "1", oda, oda + u'X');
            break;
        }
        // What went through tells nothing more; what was refused says why.
        const bool kaydedildi = d.beklenen == core::KayitTuru::Kaydedildi || d.beklenen == core::KayitTuru::Degismedi;
        EXPECT_TRUE(testsupport::Bildirim(sonuc, kaydedildi, d.beklenen, kaydedildi ? nullptr : ""));
        EXPECT_EQ(s.soruldu, d.cevap < 0 ? 0 : 1);
        if (d.cevap >= 0) {
            EXPECT_EQ(s.alanlar, QStringList{"Dolap Sayısı:8>6"});
        }
        if (d.beklenen == core::KayitTuru::Gitmis) {
            EXPECT_TRUE(sonuc.metin.contains(QStringLiteral("silinmiş"))) << qPrintable(sonuc.metin);
        }
        if (d.beklenen == core::KayitTuru::Eklenmis) {
            EXPECT_TRUE(sonuc.metin.contains(oda + QStringLiteral(" nolu oda"))) << qPrintable(sonuc.metin);
        }
        db::Recordset r = v_.query("SELECT ODA_Yatak_Sayisi, ODA_DolapSayisi, ODA_Turu, ODA_Aciklama FROM Oda "
                                   "WHERE ODA_Bina_No='A' AND ODA_Kat_No='1' AND ODA_Oda_No IN (?, ?)",
                                   {oda, oda + u'X'});
        QString sonra = QStringLiteral("-");
        if (!r.eof()) {
            // A short dialog's description is stored with a blank in front.
            sonra = QStringList{r.fields(0).isNull() ? QString() : r.fields(0).asString(), r.fields(1).asString(),
                                r.fields(2).asString(), r.fields(3).asString().trimmed()}
                        .join(u'|');
        }
        EXPECT_EQ(sonra, QString::fromUtf8(d.sonra));
    }
}

TEST_F(OdaIkiKopya, GenderCodesAreWrittenRoomByRoom)
{
    struct Durum {
        const char* ad;
        const char* arkadan;    // B's statement on the floor's rooms
        int cevap;
        const char* sonra;      // 101/102 code|beds, "-" for no row
        const char* mesajda;    // in the message ("" none)
    };
    const Durum durumlar[] = {
        {"other room", "UPDATE Oda SET ODA_CINSIYET=2 WHERE ODA_Oda_No='102'", -1, "2|4 2|2", ""},
        {"same room, Hayır", "UPDATE Oda SET ODA_CINSIYET=1 WHERE ODA_Oda_No='101'", 0, "1|4 0|2", ""},
        {"same room, Evet", "UPDATE Oda SET ODA_CINSIYET=1 WHERE ODA_Oda_No='101'", 1, "2|4 0|2", ""},
        {"other field of the same room", "UPDATE Oda SET ODA_Yatak_Sayisi=9 WHERE ODA_Oda_No='101'", -1, "2|9 0|2",
         ""},
        {"deleted", "DELETE FROM Oda WHERE ODA_Oda_No='101'", -1, "- 0|2", "101 nolu oda"},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString kat = QString::number(++n);
        oda("G", kat, "101", "Y", 4, 4, QVariant());   // no code stored: shown as any gender
        oda("G", kat, "102", "Y", 2, 2, 0);
        OdaCinsiyet c(v_);
        auto odalar = c.Odalar("G", kat);
        ASSERT_EQ(odalar.size(), 2u);
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(
            yol_, QString::fromUtf8(d.arkadan) + QStringLiteral(" AND ODA_Bina_No='G' AND ODA_Kat_No='%1'").arg(kat)));

        odalar[0].kod = 2;      // the clerk gives room 101 to girls and leaves 102
        OdaSorusu s;
        s.cevap = d.cevap;
        QString mesaj;
        EXPECT_TRUE(c.Kaydet("G", kat, odalar,
                             [&](const QList<core::DegisenAlan>& alanlar) {
                                 ++s.soruldu;
                                 EXPECT_FALSE(v_.inTransaction());
                                 for (const core::DegisenAlan& a : alanlar)
                                     s.alanlar << a.ad + u':' + a.kayitli + u'>' + a.ekrandaki;
                                 return s.cevap == 1;
                             },
                             &mesaj));
        EXPECT_EQ(s.soruldu, d.cevap < 0 ? 0 : 1);
        if (d.cevap >= 0) {
            EXPECT_EQ(s.alanlar, QStringList{"101 nolu oda, Öğrenci Cinsiyeti:Erkek>Kız"});
        }
        if (*d.mesajda) {
            EXPECT_TRUE(mesaj.contains(QString::fromUtf8(d.mesajda))) << qPrintable(mesaj);
        } else {
            EXPECT_EQ(mesaj, QString());
        }
        QStringList sonra;
        for (const char* o : {"101", "102"}) {
            db::Recordset r = v_.query("SELECT ODA_CINSIYET, ODA_Yatak_Sayisi FROM Oda WHERE ODA_Bina_No='G' AND "
                                       "ODA_Kat_No=? AND ODA_Oda_No=?",
                                       {kat, QString::fromUtf8(o)});
            sonra << (r.eof() ? QStringLiteral("-")
                              : (r.fields(0).isNull() ? QStringLiteral("null") : r.fields(0).asString()) + u'|'
                                    + r.fields(1).asString());
        }
        EXPECT_EQ(sonra.join(u' '), QString::fromUtf8(d.sonra));
    }
}

// The clerk deletes a listed room after another copy stored its change of
// it (or deleted it): the change is asked about first, "Hayır" keeps it.
TEST_F(OdaIkiKopya, ARoomAnotherCopyChangedIsAskedAboutBeforeItGoes)
{
    struct Durum {
        const char* ad;
        const char* arkadan;    // %1: the room
        int cevap;
        bool silindi;
        int kalan;
        const char* mesajda;    // %1: the room; nullptr: nothing told
    };
    const Durum durumlar[] = {
        {"unchanged", "UPDATE Oda SET ODA_Aciklama='Arkadan' WHERE ODA_Oda_No='%1-'", -1, true, 0, nullptr},
        {"changed, Hayır", "UPDATE Oda SET ODA_Aciklama='Arkadan' WHERE ODA_Oda_No='%1'", 0, false, 1, nullptr},
        {"gender changed, Hayır", "UPDATE Oda SET ODA_CINSIYET=2 WHERE ODA_Oda_No='%1'", 0, false, 1, nullptr},
        {"changed, Evet", "UPDATE Oda SET ODA_Aciklama='Arkadan' WHERE ODA_Oda_No='%1'", 1, true, 0, nullptr},
        {"deleted already", "DELETE FROM Oda WHERE ODA_Oda_No='%1'", -1, true, 0,
         "%1 nolu oda, ekrana getirildikten sonra başka bir yerden silinmiş."},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString no = QStringLiteral("S%1").arg(++n);
        oda("A", "1", no, "Y", 4, 4, 0, "Kuzey");
        OdaTanimlama t(v_);
        t.Odalar("A", "1");
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yol_, QString::fromUtf8(d.arkadan).arg(no)));
        int soruldu = 0;
        QStringList alanlar;
        const core::KayitBildirimi b = t.OdaSil("A", "1", no, [&](const QList<core::DegisenAlan>& a) {
            ++soruldu;
            EXPECT_FALSE(v_.inTransaction());
            for (const core::DegisenAlan& x : a) alanlar << x.ad + u':' + x.kayitli + u'>' + x.ekrandaki;
            return d.cevap == 1;
        });
        EXPECT_EQ(b.kaydedildi, d.silindi);
        EXPECT_EQ(b.metin, d.mesajda ? QString::fromUtf8(d.mesajda).arg(no) : QString());
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        // Named as the screens name the field, with the value as they show it.
        if (d.cevap >= 0) {
            const char* beklenen = n == 3 ? "Öğrenci Cinsiyeti:Kız>(silinecek)" : "Açıklama:Arkadan>(silinecek)";
            EXPECT_EQ(alanlar, QStringList{no + QStringLiteral(" nolu oda, ") + QString::fromUtf8(beklenen)});
        }
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No=?", {no}), d.kalan);
    }
}

// The room change: copy A shows rooms 101 and 102 and moves student 1 from
// 101 bed 1 to 102 bed 3; copy B (a separate process) stores in between. Only
// the student A moved is written, and only while still where A loaded him:
// one B moved meanwhile is asked about as a whole placement ("Hayır" leaves
// him where B put him); a student A left alone keeps what B stored; one B
// deleted is not written back; a bed B gave meanwhile is not taken.
TEST_F(OdaIkiKopya, ARoomSwapWritesOnlyTheStudentsItMoves)
{
    struct Durum {
        const char* ad;
        const char* arkadan;
        int cevap;              // -1: no question
        bool kaydedildi;
        const char* mesajParcasi;
        const char* sonra;      // placements of students 1..5 ("x": no row)
    };
    const Durum durumlar[] = {
        {"another student moved to a third room",
         "UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='103', A_Ogr_Yatak_No='1' WHERE A_Ogr_Konaklik_No=3", -1, true, "",
         "A/1/102/3 A/1/101/2 A/1/103/1 A/1/102/2 x"},
        {"a student left alone moved within his room",
         "UPDATE OgrenciKonaklik SET A_Ogr_Yatak_No='3' WHERE A_Ogr_Konaklik_No=2", -1, true, "",
         "A/1/102/3 A/1/101/3 A/1/102/1 A/1/102/2 x"},
        {"the same student moved, Hayır",
         "UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='103', A_Ogr_Yatak_No='2' WHERE A_Ogr_Konaklik_No=1", 0, true, "",
         "A/1/103/2 A/1/101/2 A/1/102/1 A/1/102/2 x"},
        {"the same student moved, Evet",
         "UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='103', A_Ogr_Yatak_No='2' WHERE A_Ogr_Konaklik_No=1", 1, true, "",
         "A/1/102/3 A/1/101/2 A/1/102/1 A/1/102/2 x"},
        {"the same student's building only",
         "UPDATE OgrenciKonaklik SET A_Ogr_Bina_No='B' WHERE A_Ogr_Konaklik_No=1", 0, true, "",
         "B/1/101/1 A/1/101/2 A/1/102/1 A/1/102/2 x"},
        {"the same student's locker only",
         "UPDATE OgrenciKonaklik SET A_Ogr_Dolap_No='9' WHERE A_Ogr_Konaklik_No=1", 0, true, "",
         "A/1/101/1 A/1/101/2 A/1/102/1 A/1/102/2 x"},
        {"other field", "UPDATE OgrenciKonaklik SET A_Ogr_Kaldigi_Yil=3 WHERE A_Ogr_Konaklik_No=1", -1, true, "",
         "A/1/102/3 A/1/101/2 A/1/102/1 A/1/102/2 x"},
        {"deleted", "DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1", -1, false, "silinmiş",
         "x A/1/101/2 A/1/102/1 A/1/102/2 x"},
        {"added on the bed",
         "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No) "
         "VALUES (5, 'A', '1', '102', '3')",
         -1, false, "aynı yatağa", "A/1/101/1 A/1/101/2 A/1/102/1 A/1/102/2 A/1/102/3"},
    };
    const auto yerler = [&] {
        QStringList out;
        for (qint64 no = 1; no <= 5; ++no) {
            db::Recordset rs = v_.query("SELECT A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No FROM "
                                        "OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?",
                                        {no});
            if (rs.eof()) {
                out << QStringLiteral("x");
                continue;
            }
            QStringList y;
            for (int i = 0; i < 4; ++i) y << (rs.fields(i).value().isNull() ? QStringLiteral("-") : rs.fields(i).asString());
            out << y.join(u'/');
        }
        return out.join(u' ');
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const char* tablo : {"Oda", "OgrenciKonaklik", "OgrenciGenel"})
            v_.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tablo), {}, db::FailOnError);
        oda("A", "1", "101", "Y", 3);
        oda("A", "1", "102", "Y", 3);
        oda("A", "1", "103", "Y", 3);
        ogrenci(1, "A", "1", "101", "1", "1");
        ogrenci(2, "A", "1", "101", "2", "2");
        ogrenci(3, "A", "1", "102", "1", "1");
        ogrenci(4, "A", "1", "102", "2", "2");
        OdaDegistirme od(v_);
        OdaDegistirmeModeli m;
        od.OdaYukle(m, kBirinciOda, "A", "1", "101");
        od.OdaYukle(m, kIkinciOda, "A", "1", "102");
        od.OdasizlariYukle(m);
        ASSERT_EQ(m.Birak(kBirinciOda, 1, kIkinciOda, 3), TasimaSonucu::Tasindi);
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yol_, QString::fromUtf8(d.arkadan)));
        int soruldu = 0;
        QString neden;
        const bool kaydedildi = od.Kaydet(m, &neden, [&](const QList<core::DegisenAlan>& alanlar) {
            ++soruldu;
            EXPECT_FALSE(v_.inTransaction());
            EXPECT_EQ(alanlar.size(), 1);
            EXPECT_EQ(alanlar.value(0).ad, "1 numaralı öğrenci: Yeri");
            EXPECT_EQ(alanlar.value(0).ekrandaki, "A / 1 / 102, Yatak 3, Dolap 3");
            return d.cevap == 1;
        });
        EXPECT_EQ(kaydedildi, d.kaydedildi);
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_TRUE(neden.contains(QString::fromUtf8(d.mesajParcasi))) << qPrintable(neden);
        EXPECT_EQ(yerler().toStdString(), d.sonra);
    }
}

// A building or floor renamed onto a name another copy gave meanwhile is
// refused: the check that the name is free runs inside the rename's
// transaction, so two places never merge into one.
TEST_F(OdaIkiKopya, ARenameOntoANameAnotherCopyJustMadeIsRefused)
{
    struct Durum {
        const char* ad;
        Seviye seviye;
        const char* bina;
        const char* kat;
        const char* yeni;
        const char* arkadan;
        core::KayitTuru beklenen;
        const char* sonra;      // every room's building/floor/room, sorted
    };
    const char* yeniBina = "INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu) VALUES ('B', '1', '7', 'Y')";
    const char* yeniKat = "INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu) VALUES ('A', '2', '7', 'Y')";
    const Durum durumlar[] = {
        {"building", Seviye::Bina, "A", "", "B", yeniBina, core::KayitTuru::Eklenmis, "A/1/101 B/1/7"},
        {"floor", Seviye::Kat, "A", "1", "2", yeniKat, core::KayitTuru::Eklenmis, "A/1/101 A/2/7"},
        {"building, another name", Seviye::Bina, "A", "", "C", yeniBina, core::KayitTuru::Kaydedildi, "B/1/7 C/1/101"},
        {"building, letter case of its own name", Seviye::Bina, "A", "", "a", yeniBina, core::KayitTuru::Kaydedildi,
         "B/1/7 a/1/101"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const char* tablo : {"Oda", "OgrenciKonaklik", "OgrenciGenel"})
            v_.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tablo), {}, db::FailOnError);
        oda("A", "1", "101");
        ogrenci(1, "A", "1", "101", "1");
        OdaTanimlama t(v_);
        t.Binalar();
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yol_, QString::fromUtf8(d.arkadan)));
        const bool kaydedildi = d.beklenen == core::KayitTuru::Kaydedildi;
        // A name another copy gave meanwhile is refused, named.
        EXPECT_TRUE(testsupport::Bildirim(t.YenidenAdlandir(d.seviye, d.bina, d.kat, QString(), d.yeni), kaydedildi,
                                          d.beklenen, kaydedildi ? nullptr : "nolu"));
        QStringList odalar;
        for (db::Recordset rs = v_.query("SELECT ODA_Bina_No || '/' || ODA_Kat_No || '/' || ODA_Oda_No FROM Oda");
             !rs.eof(); rs.moveNext())
            odalar << rs.fields(0).asString();
        odalar.sort();
        EXPECT_EQ(odalar.join(u' ').toStdString(), d.sonra);
        // The student follows his room only when the rename went through.
        const QString bina = alan("SELECT A_Ogr_Bina_No || '/' || A_Ogr_Kat_No FROM OgrenciKonaklik");
        EXPECT_EQ(bina, kaydedildi ? odalar.last().section(u'/', 0, 1) : QStringLiteral("A/1"));
    }
}

// The definition screen lists the rooms of building A, floor 1; another
// copy deletes room 101 and makes it again, alike, under its number: a room
// the screen did not list. Renaming the room, its floor or its building is
// refused, nothing renamed and the students left where they are; with 101
// left as listed, the same renames go through, the students with them.
TEST_F(OdaIkiKopya, ARenameNeverTakesARoomMadeAgainForTheOneListed)
{
    struct Durum {
        const char* ad;
        Seviye seviye;
        const char* kat;
        const char* oda;
        const char* yeni;
        const char* sonra;      // rooms, sorted, after a rename that went through
    };
    const Durum durumlar[] = {
        {"room", Seviye::Oda, "1", "101", "105", "A/1/102 A/1/105 A/2/201"},
        {"floor", Seviye::Kat, "1", "", "3", "A/2/201 A/3/101 A/3/102"},
        {"building", Seviye::Bina, "", "", "B", "B/1/101 B/1/102 B/2/201"},
    };
    const auto odalar = [&] {
        QStringList l;
        for (db::Recordset rs = v_.query("SELECT ODA_Bina_No || '/' || ODA_Kat_No || '/' || ODA_Oda_No FROM Oda");
             !rs.eof(); rs.moveNext())
            l << rs.fields(0).asString();
        l.sort();
        return l.join(u' ');
    };
    for (const Durum& d : durumlar) {
        for (const bool yenidenYapildi : {true, false}) {
            SCOPED_TRACE(std::string(d.ad) + (yenidenYapildi ? ", room 101 made again" : ", as listed"));
            for (const char* tablo : {"Oda", "OgrenciKonaklik", "OgrenciGenel"})
                v_.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tablo), {}, db::FailOnError);
            oda("A", "1", "101");
            oda("A", "1", "102");
            oda("A", "2", "201");
            ogrenci(1, "A", "1", "101", "1");
            OdaTanimlama t(v_);
            ASSERT_EQ(t.Odalar("A", "1").size(), 2u);
            if (yenidenYapildi) {
                ASSERT_TRUE(testsupport::BaskaKopyaYenidenYapar(yol_, QStringLiteral("Oda"),
                                                                QStringLiteral("ODA_Oda_No='101'")));
            }
            const core::KayitBildirimi b = t.YenidenAdlandir(d.seviye, "A", d.kat, d.oda, d.yeni);
            if (yenidenYapildi) {
                EXPECT_TRUE(testsupport::Bildirim(b, false, core::KayitTuru::Gitmis, "başka bir yerden silinmiş"));
                EXPECT_EQ(odalar(), "A/1/101 A/1/102 A/2/201");
                EXPECT_EQ(alan("SELECT A_Ogr_Bina_No || '/' || A_Ogr_Kat_No || '/' || A_Ogr_Oda_No FROM "
                               "OgrenciKonaklik"),
                          "A/1/101");
            } else {
                EXPECT_TRUE(testsupport::Bildirim(b, true, core::KayitTuru::Kaydedildi, nullptr));
                EXPECT_EQ(odalar().toStdString(), d.sonra);
                EXPECT_EQ(sayi("SELECT COUNT(*) FROM OgrenciKonaklik o INNER JOIN Oda r ON o.A_Ogr_Bina_No=r.ODA_Bina_No "
                               "AND o.A_Ogr_Kat_No=r.ODA_Kat_No AND o.A_Ogr_Oda_No=r.ODA_Oda_No"),
                          1)
                    << "the student did not follow his room";
            }
        }
    }
}

// The room change moves student 1 from room 101 into bed 3 of room 102;
// another copy deletes him, or deletes him and registers him again alike,
// before the save or while the clerk is asked about its own move of him.
// Nothing is written, and the clerk is told which student and why.
TEST_F(OdaIkiKopya, ARoomChangeOfAStudentAnotherCopyDeletedNamesHimAndTheCause)
{
    const QString sil = QStringLiteral("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1; DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=1");
    const QString tasi =
        QStringLiteral("UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='103', A_Ogr_Yatak_No='1' WHERE A_Ogr_Konaklik_No=1");
    struct Durum {
        const char* ad;
        bool yenidenYap;        // deleted and made again, else deleted
        bool soruSirasinda;     // while the clerk is asked about the other copy's move
        bool evet;
        const char* mesajda;
        bool arsive = false;    // sent to the archive rather than deleted
    };
    const char* silinmis = "1 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden silinmiş.\n";
    const char* arsivde = "1 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden arşive taşınmış.\n";
    const char* yenidenYapilmis = "1 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden silinmiş. Yerine "
                                  "yeniden kaydedilen, başka bir kayıttır; ona yazılmadı.\n";
    const Durum durumlar[] = {
        {"deleted", false, false, true, silinmis},
        {"deleted and made again", true, false, true, yenidenYapilmis},
        {"deleted during the question", false, true, true, silinmis},
        {"made again during the question", true, true, true, yenidenYapilmis},
        // Last: the archive stays beside the year file.
        {"sent to the archive", false, false, true, arsivde, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const char* tablo : {"Oda", "OgrenciKonaklik", "OgrenciGenel"})
            v_.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tablo), {}, db::FailOnError);
        oda("A", "1", "101", "Y", 3);
        oda("A", "1", "102", "Y", 3);
        oda("A", "1", "103", "Y", 3);
        ogrenci(1, "A", "1", "101", "1", "1");
        ogrenci(2, "A", "1", "102", "1", "2");
        OdaDegistirme od(v_);
        OdaDegistirmeModeli m;
        od.OdaYukle(m, kBirinciOda, "A", "1", "101");
        od.OdaYukle(m, kIkinciOda, "A", "1", "102");
        od.OdasizlariYukle(m);
        ASSERT_EQ(m.Birak(kBirinciOda, 1, kIkinciOda, 3), TasimaSonucu::Tasindi);
        const auto arkadan = [&] {
            if (d.arsive) return arsiveTasi(1);
            if (!d.yenidenYap) return testsupport::BaskaKopyaYazar(yol_, sil);
            return testsupport::BaskaKopyaYenidenYapar(yol_, QStringLiteral("OgrenciKonaklik"),
                                                       QStringLiteral("A_Ogr_Konaklik_No=1"));
        };
        if (d.soruSirasinda) {
            ASSERT_TRUE(testsupport::BaskaKopyaYazar(yol_, tasi));
        } else {
            ASSERT_TRUE(arkadan());
        }
        int soruldu = 0;
        QString neden;
        const bool kaydedildi = od.Kaydet(m, &neden, [&](const QList<core::DegisenAlan>&) {
            if (++soruldu == 1 && d.soruSirasinda) {
                EXPECT_TRUE(arkadan());
            }
            return d.evet;
        });
        EXPECT_FALSE(kaydedildi);
        EXPECT_EQ(soruldu, d.soruSirasinda ? 1 : 0);
        EXPECT_TRUE(neden.contains(QString::fromUtf8(d.mesajda))) << qPrintable(neden);
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Oda_No='102'"), 1) << "a move was written";
    }
}

// The gender screen gives room 101 to girls; another copy deletes the room,
// or deletes it and makes it again alike, before the save or while the
// clerk is asked about its own change of the room's code. The room is never
// written or added back, and the clerk is told which room and why, and that
// nothing was saved.
TEST_F(OdaIkiKopya, AGenderForARoomAnotherCopyDeletedIsToldNotDropped)
{
    struct Durum {
        const char* ad;
        bool yenidenYap;
        bool soruSirasinda;
        bool evet;
        const char* mesajda;
    };
    // Nothing else was changed: nothing was written, and that is said too.
    const char* silinmis = "101 nolu oda, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi.\n"
                           "Hiçbir değişiklik kaydedilmedi.";
    const char* yenidenYapilmis = "101 nolu oda, ekrana getirildikten sonra başka bir yerden silinmiş; geri "
                                  "eklenmedi. Yerine yeniden kaydedilen, başka bir kayıttır; ona yazılmadı.\n"
                                  "Hiçbir değişiklik kaydedilmedi.";
    const Durum durumlar[] = {
        {"deleted", false, false, true, silinmis},
        {"deleted and made again", true, false, true, yenidenYapilmis},
        {"deleted during the question", false, true, true, silinmis},
        {"made again during the question", true, true, true, yenidenYapilmis},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString kat = QString::number(++n);
        oda("G", kat, "101", "Y", 4, 4, 0);
        oda("G", kat, "102", "Y", 2, 2, 0);
        OdaCinsiyet c(v_);
        auto odalar = c.Odalar("G", kat);
        ASSERT_EQ(odalar.size(), 2u);
        const QString yer = QStringLiteral(" AND ODA_Bina_No='G' AND ODA_Kat_No='%1'").arg(kat);
        const auto arkadan = [&] {
            if (!d.yenidenYap)
                return testsupport::BaskaKopyaYazar(yol_, QStringLiteral("DELETE FROM Oda WHERE ODA_Oda_No='101'") + yer);
            return testsupport::BaskaKopyaYenidenYapar(yol_, QStringLiteral("Oda"), QStringLiteral("ODA_Oda_No='101'") + yer);
        };
        if (d.soruSirasinda) {
            ASSERT_TRUE(testsupport::BaskaKopyaYazar(yol_, QStringLiteral("UPDATE Oda SET ODA_CINSIYET=1 WHERE ODA_Oda_No='101'") + yer));
        } else {
            ASSERT_TRUE(arkadan());
        }
        odalar[0].kod = 2;
        int soruldu = 0;
        QString mesaj;
        c.Kaydet("G", kat, odalar,
                 [&](const QList<core::DegisenAlan>&) {
                     if (++soruldu == 1 && d.soruSirasinda) {
                         EXPECT_TRUE(arkadan());
                     }
                     return d.evet;
                 },
                 &mesaj);
        EXPECT_EQ(soruldu, d.soruSirasinda ? 1 : 0);
        EXPECT_EQ(mesaj.toStdString(), std::string(d.mesajda));
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_CINSIYET=2 AND ODA_Kat_No=?", {kat}), 0) << "written";
    }
}

// What a save of the rooms relies on is checked inside its write, also
// while a question was open: another copy (a separate process) acts after
// the screen's check, before the write. The room change: A moves student 1
// into room 102 bed 1 and is asked, because the other copy had moved him;
// while the box is open, the other copy puts student 3 into that bed.
// Deleting a building, floor or room: the other copy places a student in
// one of its rooms after the in-use check (while "… silmek istediğinize
// emin misiniz?" is open). Nothing is written then and the clerk is told
// which bed or room, and what another copy did.
TEST_F(OdaIkiKopya, ABedOrRoomAnotherCopyTookWhileTheQuestionWasOpenIsNotTakenAgain)
{
    struct Durum {
        const char* ad;
        enum { Degistirme, BinaSil, KatSil, OdaSil } is;
        const char* soruSirasinda;  // the other copy's statement while asked
        bool evet;
        bool yapildi;               // the clerk's change stored
        const char* mesajda;        // in the clerk's message ("" none)
        const char* sonra;          // students 1 and 3 ("x": no row), then the rooms of A left
    };
    const char* yatagaKoy = "UPDATE OgrenciKonaklik SET A_Ogr_Bina_No='A', A_Ogr_Kat_No='1', A_Ogr_Oda_No='102', "
                            "A_Ogr_Yatak_No='1' WHERE A_Ogr_Konaklik_No=3";
    const Durum durumlar[] = {
        {"room change: the bed taken during the question, Evet", Durum::Degistirme, yatagaKoy, true, false,
         "1 numaralı öğrenci: 1 numaralı yatak (Bina: A, Kat: 1, Oda: 102) başka bir öğrenciye verilmiştir: Ali "
         "Yılmaz (Konaklık No 3)",
         "A/1/103/1 A/1/102/1 4"},
        {"room change: another bed taken during the question, Evet", Durum::Degistirme,
         "UPDATE OgrenciKonaklik SET A_Ogr_Bina_No='A', A_Ogr_Kat_No='1', A_Ogr_Oda_No='102', A_Ogr_Yatak_No='2' "
         "WHERE A_Ogr_Konaklik_No=3",
         true, true, "", "A/1/102/1 A/1/102/2 4"},
        {"room change: the bed taken during the question, Hayır", Durum::Degistirme, yatagaKoy, false, true, "",
         "A/1/103/1 A/1/102/1 4"},
        {"building deleted", Durum::BinaSil, yatagaKoy, true, false,
         "Bina A, Kat 1, Oda 102, siz çalışırken başka bir yerden bir öğrenciye yatak yeri olarak verilmiş",
         "B/1/201/2 A/1/102/1 4"},
        {"floor deleted", Durum::KatSil, yatagaKoy, true, false, "Oda 102", "B/1/201/2 A/1/102/1 4"},
        {"floor deleted, a study-hall seat given", Durum::KatSil,
         "INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira) "
         "VALUES ('A', '1', '104', 3, 1)",
         true, false, "bir öğrenciye etüt yeri olarak verilmiş", "B/1/201/2 B/1/201/1 4"},
        {"room deleted", Durum::OdaSil, yatagaKoy, true, false,
         "Bina A, Kat 1, Oda 102, siz çalışırken başka bir yerden bir öğrenciye yatak yeri olarak verilmiş",
         "B/1/201/2 A/1/102/1 4"},
        {"room deleted, nobody placed", Durum::OdaSil, "UPDATE Oda SET ODA_M2=1 WHERE ODA_Oda_No='103'", true, true,
         "", "B/1/201/2 B/1/201/1 3"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const char* tablo : {"Oda", "OgrenciKonaklik", "OgrenciGenel", "EtutOgrencileri"})
            v_.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tablo), {}, db::FailOnError);
        for (const char* o : {"101", "102", "103", "104"}) oda("A", "1", o, o[2] == '4' ? "E" : "Y", 3);
        oda("B", "1", "201", "Y", 3);
        const bool degistirme = d.is == Durum::Degistirme;
        ogrenci(1, degistirme ? "A" : "B", "1", degistirme ? "101" : "201", degistirme ? "1" : "2", "1");
        ogrenci(3, "B", "1", "201", "1", "3");
        const auto yerler = [&] {
            QStringList out;
            for (qint64 no : {1, 3}) {
                db::Recordset rs = v_.query("SELECT A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No FROM "
                                            "OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?",
                                            {no});
                QStringList y;
                for (int i = 0; i < 4 && !rs.eof(); ++i) y << rs.fields(i).asString();
                out << (rs.eof() ? QStringLiteral("x") : y.join(u'/'));
            }
            out << QString::number(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='A'"));
            return out.join(u' ');
        };
        const QString soruSirasinda = QString::fromUtf8(d.soruSirasinda);
        int soruldu = 0;
        // The question: the other copy acts while it is open, then the
        // clerk answers.
        const core::DegisiklikSorucu sor = [&](const QList<core::DegisenAlan>&) {
            ++soruldu;
            EXPECT_FALSE(v_.inTransaction());
            EXPECT_TRUE(testsupport::BaskaKopyaYazar(yol_, soruSirasinda));
            return d.evet;
        };
        QString mesaj;
        bool yapildi = false;
        switch (d.is) {
        case Durum::Degistirme: {
            OdaDegistirme od(v_);
            OdaDegistirmeModeli m;
            od.OdaYukle(m, kBirinciOda, "A", "1", "101");
            od.OdaYukle(m, kIkinciOda, "A", "1", "102");
            od.OdasizlariYukle(m);
            ASSERT_EQ(m.Birak(kBirinciOda, 1, kIkinciOda, 1), TasimaSonucu::Tasindi);
            // Another copy had moved him since the list was loaded: asked.
            ASSERT_TRUE(testsupport::BaskaKopyaYazar(
                yol_, "UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='103' WHERE A_Ogr_Konaklik_No=1"));
            yapildi = od.Kaydet(m, &mesaj, sor);
            EXPECT_EQ(soruldu, 1);
            break;
        }
        case Durum::BinaSil:
        case Durum::KatSil: {
            OdaTanimlama t(v_);
            const Seviye s = d.is == Durum::BinaSil ? Seviye::Bina : Seviye::Kat;
            // The screen's check, then its question, then the deletion.
            ASSERT_FALSE(t.KullanimKontrol(s, "A", "1", "").kullanimda);
            sor({});
            yapildi = t.Sil(s, "A", "1", "", &mesaj) > 0;
            break;
        }
        case Durum::OdaSil: {
            OdaTanimlama t(v_);
            t.Odalar("A", "1");
            ASSERT_FALSE(t.KullanimKontrol(Seviye::Oda, "A", "1", "102").kullanimda);
            // The other copy's change of the room is asked about before it
            // goes; the student comes while that box is open.
            const char* oda = d.yapildi ? "101" : "102";
            ASSERT_TRUE(testsupport::BaskaKopyaYazar(
                yol_, QStringLiteral("UPDATE Oda SET ODA_Aciklama='Arkadan' WHERE ODA_Oda_No='%1'").arg(oda)));
            const core::KayitBildirimi b = t.OdaSil("A", "1", oda, sor);
            yapildi = b.kaydedildi;
            mesaj = b.metin;
            EXPECT_EQ(soruldu, 1);
            break;
        }
        }
        EXPECT_EQ(yapildi, d.yapildi) << qPrintable(mesaj);
        if (*d.mesajda) {
            EXPECT_TRUE(mesaj.contains(QString::fromUtf8(d.mesajda))) << qPrintable(mesaj);
        } else {
            EXPECT_EQ(mesaj, QString());
        }
        EXPECT_EQ(yerler().toStdString(), d.sonra);
    }
}

// A room another copy renamed is said to be renamed, with its new name, not
// deleted; one it deleted is said to be deleted.
TEST_F(OdaIkiKopya, ARoomAnotherCopyRenamedIsNotReportedDeleted)
{
    struct Durum {
        const char* ad;
        const char* arkadan;
        const char* mesajda;
    } const durumlar[] = {
        {"renamed", "UPDATE Oda SET ODA_Oda_No='%1X' WHERE ODA_Oda_No='%1'",
         "%1 nolu oda, ekrana getirildikten sonra başka bir yerden değiştirilmiş: adı şimdi \"%1X\"."},
        {"deleted", "DELETE FROM Oda WHERE ODA_Oda_No='%1'", "%1 nolu oda, ekrana getirildikten sonra başka bir yerden silinmiş."},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString no = QStringLiteral("R%1").arg(++n);
        oda("A", "1", no, "Y", 4, 4, 0, "Kuzey");
        OdaTanimlama t(v_);
        t.Odalar("A", "1");
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yol_, QString::fromUtf8(d.arkadan).arg(no)));
        OdaDegerleri deger;
        deger.yatak = 6;
        deger.dolap = 4;
        deger.m2 = 12.5;
        deger.aciklama = QStringLiteral("Kuzey");
        const core::KayitBildirimi b = t.OdaKaydet("A", "1", no, no, &deger, {});
        EXPECT_TRUE(testsupport::Bildirim(b, false, core::KayitTuru::Gitmis));
        const QString& mesaj = b.metin;
        EXPECT_TRUE(mesaj.contains(QString::fromUtf8(d.mesajda).arg(no))) << qPrintable(mesaj);
        EXPECT_FALSE(mesaj.contains(QStringLiteral("silinmiş")) && n == 1) << qPrintable(mesaj);
        // The renamed room's row keeps what the other copy stored.
        if (n == 1) {
            EXPECT_EQ(sayi("SELECT ODA_Yatak_Sayisi FROM Oda WHERE ODA_Oda_No=?", {no + u'X'}), 4);
        }
    }
}

}  // namespace
