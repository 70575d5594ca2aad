#include "duty/NobetBilgiGirisi.h"

#include "tests/duty/NobetFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/Sorucular.h"

#include <gtest/gtest.h>

namespace dutytest {
namespace {

class NobetBilgiGirisiTest : public NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        gorevYeri(yil_, 1, QStringLiteral("Etüt Salonu"));
        gorevYeri(yil_, 2, QStringLiteral("Yemekhane"));
        nobetZaman(yil_, 3, QStringLiteral("08:00"), 1);
        nobetZaman(yil_, 30, QStringLiteral("20:00"), 2);
        nobetZaman(yil_, 31, QStringLiteral("22:00"), 9);   // its place is gone
        gorevli(yil_, 12, QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"));
        gorevli(yil_, 13, QStringLiteral("Can"), QStringLiteral("Ak"));
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (12, 'Ali', 'Demir')");
    }
    qint64 satirSayisi() { return sayi(yil_, "SELECT COUNT(*) FROM Nobet"); }
    duty::NobetGridSatiri satir(const char* tur, const char* tarih, const char* no, const char* nobetNo, int tip = 0,
                                const char* saat = "")
    {
        duty::NobetGridSatiri s;
        s.tur = QString::fromUtf8(tur);
        s.tarih = QString::fromUtf8(tarih);
        s.no = QString::fromUtf8(no);
        s.nobetNo = QString::fromUtf8(nobetNo);
        s.gorevliTipi = tip;
        s.saat = QString::fromUtf8(saat);
        return s;
    }
    // A save whose clerk answers "Evet" when asked about a stored duty.
    duty::NobetGridKayitSonucu kaydet(const QList<duty::NobetGridSatiri>& s)
    {
        return duty::NobetSatirlariniKaydet(yil_, s, QStringLiteral("2026-2027"), nullptr,
                                            [](const QList<core::DegisenAlan>&) { return true; });
    }
    // Every stored duty as "slot.holder:staff kind/hours", by slot and holder.
    QString kayitlilar()
    {
        QStringList l;
        for (db::Recordset rs = yil_.query("SELECT GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati FROM Nobet "
                                           "ORDER BY GR_Nobet_No, GR_No");
             !rs.eof(); rs.moveNext())
            l << QStringLiteral("%1.%2:%3/%4")
                     .arg(rs.fields(0).value().asInt())
                     .arg(rs.fields(1).value().asInt())
                     .arg(rs.fields(2).value().asInt())
                     .arg(rs.fields(3).value().asInt());
        return l.join(u' ');
    }
};

TEST_F(NobetBilgiGirisiTest, ListingFiltersAndNames)
{
    nobet(yil_, QDate(2026, 10, 2), QStringLiteral("G"), 3, 12, 1, 8);
    nobet(yil_, QDate(2026, 9, 15), QStringLiteral("O"), 30, 12);
    nobet(yil_, QDate(2026, 9, 20), QStringLiteral("G"), 30, 77);     // nobody has 77
    nobet(yil_, QDate(2026, 9, 21), QStringLiteral("G"), 31, 12);     // place gone
    nobet(yil_, QDate(2026, 9, 22), QStringLiteral("G"), 99, 12);     // slot gone
    EXPECT_EQ(duty::NobetTarihleri(yil_),
              (QStringList{"15.09.2026", "20.09.2026", "21.09.2026", "22.09.2026", "02.10.2026"}));

    const auto hepsi = duty::NobetListesi(yil_, {});
    ASSERT_EQ(hepsi.size(), 3);
    EXPECT_EQ(hepsi[0].anahtar.tur, QStringLiteral("O"));
    EXPECT_EQ(hepsi[0].adi, QStringLiteral("Ali"));           // the student 12, not the teacher 12
    EXPECT_EQ(hepsi[0].yerAdi, QStringLiteral("Yemekhane"));
    EXPECT_TRUE(hepsi[1].adi.isEmpty());                      // unknown holder: listed, no name
    EXPECT_EQ(hepsi[2].soyadi, QStringLiteral("Yılmaz"));
    EXPECT_EQ(hepsi[2].gorevliTuru, 1);
    EXPECT_EQ(hepsi[2].saat, 8);

    const struct {
        const char* bas;
        const char* bit;
        const char* tur;
        qint64 no;   // -1: none
        int beklenen;
    } durumlar[] = {
        {"15.09.2026", "20.09.2026", "", -1, 2}, {"20.09.2026", "15.09.2026", "", -1, 0},
        {"", "", "Görevli", -1, 2},              {"", "", "Öğrenci", -1, 1},
        {"", "", "Hepsi", 12, 2},                {"", "", "Görevli", 12, 1},
        {"02.10.2026", "", "", -1, 1},
    };
    for (const auto& d : durumlar) {
        duty::NobetListeFiltresi f;
        f.basTarih = QString::fromUtf8(d.bas);
        f.bitTarih = QString::fromUtf8(d.bit);
        f.tur = QString::fromUtf8(d.tur);
        if (d.no >= 0)
            f.no = d.no;
        EXPECT_EQ(duty::NobetListesi(yil_, f).size(), d.beklenen) << d.bas << " " << d.bit << " " << d.tur << " " << d.no;
    }
}

TEST_F(NobetBilgiGirisiTest, NewRowsGetStaffKindAndHoursAndASecondSaveChangesTheFirst)
{
    auto s = kaydet({satir("Görevli", "05.10.2026", "12", "3", 1, "8"), satir("Öğrenci", "05.10.2026", "12", "3", 2, "3"),
                     satir("", "", "", "")});
    EXPECT_EQ(s.kaydedilen, 2);
    EXPECT_TRUE(s.reddedilen.isEmpty());
    EXPECT_EQ(sayi(yil_, "SELECT GR_GorevliTuru FROM Nobet WHERE GR_Turu='G'"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet WHERE GR_Turu='G'"), 8);
    EXPECT_EQ(sayi(yil_, "SELECT GR_GorevliTuru FROM Nobet WHERE GR_Turu='O'"), 0);   // a student has no staff kind
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet WHERE GR_Turu='O'"), 3);

    s = kaydet({satir("Görevli", "05.10.2026", "12", "3", 2, "")});
    EXPECT_EQ(satirSayisi(), 2);
    EXPECT_EQ(sayi(yil_, "SELECT GR_GorevliTuru FROM Nobet WHERE GR_Turu='G'"), 2);
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet WHERE GR_Turu='G'"), 0);
}

TEST_F(NobetBilgiGirisiTest, AChangedListedRowChangesTheDutyItCameFrom)
{
    nobet(yil_, QDate(2026, 10, 2), QStringLiteral("G"), 3, 12, 1, 8);
    nobet(yil_, QDate(2026, 10, 3), QStringLiteral("G"), 3, 13, 2, 4);
    yil_.execute("UPDATE Nobet SET GR_NobetSaataraligi1=5 WHERE GR_No=12");
    const auto liste = duty::NobetListesi(yil_, {});
    ASSERT_EQ(liste.size(), 2);

    // Date, holder and slot changed: the same duty, moved; nothing added.
    auto s = satir("Görevli", "06.10.2026", "13", "30", 1, "6");
    s.yuklenen = liste[0].anahtar;
    EXPECT_EQ(kaydet({s}).kaydedilen, 1);
    EXPECT_EQ(satirSayisi(), 2);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet WHERE GR_No=13 AND GR_Nobet_No=30"), 6);
    // The time span the quick entry wrote stays with the duty.
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaataraligi1 FROM Nobet WHERE GR_No=13 AND GR_Nobet_No=30"), 5);

    // Changed onto a duty that is stored already: one duty is left, with the row's values.
    const auto liste2 = duty::NobetListesi(yil_, {});
    auto t = satir("Görevli", "03.10.2026", "13", "3", 1, "9");
    t.yuklenen = liste2[1].anahtar;   // 06.10 slot 30
    ASSERT_EQ(t.yuklenen->nobetNo, 30);
    EXPECT_EQ(kaydet({t}).kaydedilen, 1);
    EXPECT_EQ(satirSayisi(), 1);
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet"), 9);
    EXPECT_EQ(sayi(yil_, "SELECT GR_GorevliTuru FROM Nobet"), 1);
}

// Listed rows moving onto each other's keys in one save: every duty the
// grid shows is stored, none is merged away.
TEST_F(NobetBilgiGirisiTest, ListedRowsTradingKeysKeepEveryDuty)
{
    gorevli(yil_, 14, QStringLiteral("Ece"), QStringLiteral("Işık"));
    const struct {
        const char* ad;
        QList<int> eskiler;   // holders listed on slot 3 of 02.10.2026, in list order
        QList<int> yeniler;   // the holder each row is changed to
        const char* beklenen; // holder:hours of the stored duties, by holder
    } durumlar[] = {
        {"two holders swapped", {12, 13}, {13, 12}, "12:4 13:8"},
        {"holders shifted down", {12, 13}, {13, 14}, "13:8 14:4"},
        {"three in a ring", {12, 13, 14}, {13, 14, 12}, "12:2 13:8 14:4"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM Nobet");
        const int saatler[] = {8, 4, 2};
        for (int i = 0; i < d.eskiler.size(); ++i)
            nobet(yil_, QDate(2026, 10, 2), QStringLiteral("G"), 3, d.eskiler[i], 1, saatler[i]);
        const auto liste = duty::NobetListesi(yil_, {});
        ASSERT_EQ(liste.size(), d.eskiler.size());
        QList<duty::NobetGridSatiri> satirlar;
        for (const auto& l : liste) {
            const int i = d.eskiler.indexOf(int(l.anahtar.no));
            auto s = satir("Görevli", "02.10.2026", QByteArray::number(d.yeniler[i]).constData(), "3", 1,
                           QByteArray::number(saatler[i]).constData());
            s.yuklenen = l.anahtar;
            satirlar << s;
        }
        EXPECT_EQ(kaydet(satirlar).kaydedilen, d.eskiler.size());
        QStringList kayitli;
        for (db::Recordset rs = yil_.query("SELECT GR_No, GR_NobetSaati FROM Nobet WHERE GR_Turu='G' AND "
                                            "GR_Nobet_No=3 ORDER BY GR_No");
             !rs.eof(); rs.moveNext())
            kayitli << QStringLiteral("%1:%2").arg(rs.fields(0).value().asInt()).arg(rs.fields(1).value().asInt());
        EXPECT_EQ(kayitli.join(u' '), QString::fromUtf8(d.beklenen));
        EXPECT_EQ(satirSayisi(), d.eskiler.size());
    }
}

TEST_F(NobetBilgiGirisiTest, BadRowsAreRefusedAndTheOthersStored)
{
    const struct {
        duty::NobetGridSatiri s;
        const char* metinde;   // "" stored
    } durumlar[] = {
        {satir("Görevli", "05.10.2026", "12", "3", 1, "8"), ""},
        {satir("Görevli", "31.02.2027", "12", "3"), "Tarihi yanlış girdiniz"},
        {satir("Görevli", "__.__.____", "12", "3"), "Tarihi yanlış girdiniz"},
        {satir("Görevli", "05.10.2025", "12", "3"), "Eğitim Yilı ile"},
        {satir("Görevli", "05.08.2026", "12", "3"), "Eylül 2026 ile Ağustos 2027"},
        {satir("Görevli", "06.10.2026", "12a", "3"), "Nöbetçinin Numarası"},
        {satir("Görevli", "06.10.2026", "", "3"), "Nöbetçinin Numarası"},
        {satir("Görevli", "06.10.2026", "12", "-3"), "Nöbet Yeri No"},
        {satir("Görevli", "06.10.2026", "12", "3", 1, "8 saat"), "Kaç Saat"},
        {satir("Görevli", "06.10.2026", "12", "3", 1, "7,5"), "Kaç Saat"},
        {satir("Görevli", "06.10.2026", "12", "3", 1, "256"), "Kaç Saat"},
        {satir("Görevli", "06.10.2026", "77", "3"), "77 numaralı görevli kayıtlı değil"},
        {satir("Öğrenci", "06.10.2026", "13", "3"), "13 numaralı öğrenci kayıtlı değil"},
        {satir("Öğrenci", "07.10.2026", "12", "3", 0, "255"), ""},
    };
    QList<duty::NobetGridSatiri> satirlar;
    for (const auto& d : durumlar)
        satirlar << d.s;
    const auto s = kaydet(satirlar);
    EXPECT_EQ(s.kaydedilen, 2);
    EXPECT_EQ(satirSayisi(), 2);
    int r = 0;
    for (int i = 0; i < int(std::size(durumlar)); ++i) {
        if (!*durumlar[i].metinde)
            continue;
        ASSERT_LT(r, s.reddedilen.size());
        EXPECT_EQ(s.reddedilen[r].indis, i);
        EXPECT_TRUE(s.reddedilen[r].metin.contains(QString::fromUtf8(durumlar[i].metinde)))
            << i << " " << qPrintable(s.reddedilen[r].metin);
        ++r;
    }
    EXPECT_EQ(r, s.reddedilen.size());
}

TEST_F(NobetBilgiGirisiTest, DeleteRemovesExactlyTheKey)
{
    const QDate d(2026, 10, 2);
    nobet(yil_, d, QStringLiteral("G"), 3, 12);
    nobet(yil_, d, QStringLiteral("G"), 30, 12);   // same holder, same date, another slot
    nobet(yil_, d, QStringLiteral("O"), 3, 12);    // the other kind, same number
    EXPECT_EQ(duty::NobetAnahtarSil(yil_, {d, QStringLiteral("G"), 3, 12}), 1);
    EXPECT_EQ(satirSayisi(), 2);
    EXPECT_EQ(duty::NobetAnahtarSil(yil_, {d, QStringLiteral("G"), 3, 12}), 0);
}

// Copy A lists two duties of slot 3 on 02.10.2026 (holder 12: belletmen, 8
// hours; holder 13: nöbetçi öğretmen, 4 hours) and changes rows of its
// grid; copy B, a separate process, stores in between. A writes only what
// its clerk changed, asks about what B changed on the same field with no
// transaction open, never adds back a duty B deleted, never writes over one
// B added unasked, and lets rows trade holders.
TEST_F(NobetBilgiGirisiTest, AnotherCopysDutiesSurviveTheGridSave)
{
    gorevli(yil_, 14, QStringLiteral("Ece"), QStringLiteral("Işık"));
    struct Durum {
        const char* ad;
        const char* arkadan;        // B's statements
        int no1, saat1, no2, saat2; // the two listed rows as A leaves them
        const char* yeni;           // a typed row "slot:holder:kind:hours", or ""
        int cevap;                  // -1: no question, 0 "Hayır", 1 "Evet"
        const char* sonra;          // stored afterwards
        int reddedilen;             // the row refused as deleted elsewhere (-1 none)
    };
    const char* const ekle =
        "INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati) VALUES "
        "(CDate('02.10.2026'), 'G', %1, %2, 2, 6)";
    const QByteArray ekle30 = QString::fromUtf8(ekle).arg(30).arg(12).toUtf8();
    const QByteArray ekle14 = QString::fromUtf8(ekle).arg(3).arg(14).toUtf8();
    const char* const yenidenYap12 =
        "DELETE FROM Nobet WHERE GR_No=12; INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, "
        "GR_NobetSaati) VALUES (CDate('02.10.2026'), 'G', 3, 12, 1, 8)";
    const Durum durumlar[] = {
        {"same field, Hayır", "UPDATE Nobet SET GR_NobetSaati=6 WHERE GR_No=12", 12, 10, 13, 4, "", 0,
         "3.12:1/6 3.13:2/4", -1},
        {"same field, Evet", "UPDATE Nobet SET GR_NobetSaati=6 WHERE GR_No=12", 12, 10, 13, 4, "", 1,
         "3.12:1/10 3.13:2/4", -1},
        {"other field, and a row the clerk left", "UPDATE Nobet SET GR_GorevliTuru=2 WHERE GR_No=12; "
         "UPDATE Nobet SET GR_NobetSaati=7 WHERE GR_No=13", 12, 10, 13, 4, "", -1, "3.12:2/10 3.13:2/7", -1},
        {"deleted: not added back", "DELETE FROM Nobet WHERE GR_No=12", 12, 10, 13, 5, "", -1, "3.13:2/5", 0},
        {"deleted and made again as it was: another duty, not written", yenidenYap12, 12, 10, 13, 5, "", -1,
         "3.12:1/8 3.13:2/5", 0},
        {"added: Hayır keeps it", ekle30.constData(), 12, 8, 13, 4, "30:12:1:5", 0, "3.12:1/8 3.13:2/4 30.12:2/6",
         -1},
        {"added: Evet", ekle30.constData(), 12, 8, 13, 4, "30:12:1:5", 1, "3.12:1/8 3.13:2/4 30.12:1/5", -1},
        {"holders swapped, another field changed", "UPDATE Nobet SET GR_NobetSaati=7 WHERE GR_No=13", 13, 8, 12, 4,
         "", -1, "3.12:2/7 3.13:1/8", -1},
        {"holders swapped, the same field changed, Hayır", "UPDATE Nobet SET GR_NobetSaati=7 WHERE GR_No=13", 13, 8,
         12, 9, "", 0, "3.12:2/7 3.13:1/8", -1},
        {"holders swapped, the other deleted", "DELETE FROM Nobet WHERE GR_No=13", 13, 8, 12, 4, "", -1, "3.13:1/8",
         1},
        {"moved onto a duty added, Hayır", ekle14.constData(), 14, 9, 13, 4, "", 0, "3.13:2/4 3.14:2/6", -1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM Nobet");
        nobet(yil_, QDate(2026, 10, 2), QStringLiteral("G"), 3, 12, 1, 8);
        nobet(yil_, QDate(2026, 10, 2), QStringLiteral("G"), 3, 13, 2, 4);
        core::YuklenenDegerler hafiza = duty::NobetHafizasi();
        const auto liste = duty::NobetListesi(yil_, {}, &hafiza);
        ASSERT_EQ(liste.size(), 2);
        ASSERT_EQ(liste[0].anahtar.no, 12);
        const auto tip = [](int no) { return no == 13 ? 2 : 1; };
        QList<duty::NobetGridSatiri> satirlar;
        const std::tuple<duty::NobetListeSatiri, int, int> kalanlar[] = {{liste[0], d.no1, d.saat1},
                                                                         {liste[1], d.no2, d.saat2}};
        for (const auto& [l, no, saat] : kalanlar) {
            auto s = satir("Görevli", "02.10.2026", QByteArray::number(no).constData(), "3", tip(int(l.anahtar.no)),
                           QByteArray::number(saat).constData());
            s.yuklenen = l.anahtar;
            satirlar << s;
        }
        if (*d.yeni) {
            const QList<QByteArray> p = QByteArray(d.yeni).split(':');
            satirlar << satir("Görevli", "02.10.2026", p[1].constData(), p[0].constData(), p[2].toInt(),
                              p[3].constData());
        }
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));

        int soruldu = 0;
        const auto s = duty::NobetSatirlariniKaydet(yil_, satirlar, QStringLiteral("2026-2027"), &hafiza,
                                                    [&](const QList<core::DegisenAlan>& a) {
                                                        ++soruldu;
                                                        EXPECT_FALSE(yil_.inTransaction());
                                                        EXPECT_FALSE(a.isEmpty());
                                                        return d.cevap == 1;
                                                    });
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_EQ(kayitlilar(), QString::fromUtf8(d.sonra));
        if (d.reddedilen < 0) {
            EXPECT_TRUE(s.reddedilen.isEmpty());
            EXPECT_EQ(s.kaydedilen, satirlar.size());
        } else {
            ASSERT_EQ(s.reddedilen.size(), 1);
            EXPECT_EQ(s.reddedilen[0].indis, d.reddedilen);
            // The save's own sentence names the row.
            EXPECT_TRUE(s.mesaj.contains(QStringLiteral("%1. satırdaki nöbet").arg(d.reddedilen + 1)));
            EXPECT_TRUE(s.mesaj.contains(QStringLiteral("silinmiş")));
        }
        // What is stored is what the screen holds now: the same rows again ask nothing.
        if (d.reddedilen < 0 && !*d.yeni) {
            QList<duty::NobetGridSatiri> tekrar;
            for (const auto& l : duty::NobetListesi(yil_, {})) {
                auto t = satir("Görevli", "02.10.2026", QByteArray::number(l.anahtar.no).constData(), "3",
                               l.gorevliTuru, QByteArray::number(l.saat).constData());
                t.yuklenen = l.anahtar;
                tekrar << t;
            }
            duty::NobetSatirlariniKaydet(yil_, tekrar, QStringLiteral("2026-2027"), &hafiza,
                                         [](const QList<core::DegisenAlan>&) {
                                             ADD_FAILURE() << "asked again";
                                             return false;
                                         });
            EXPECT_EQ(kayitlilar(), QString::fromUtf8(d.sonra));
        }
    }
}

// Copy A lists the duties and deletes the one of holder 12; copy B, a
// separate process, deleted it meanwhile and made it again as it was. That
// is another duty: A's deletion leaves it and finds the listed one gone.
TEST_F(NobetBilgiGirisiTest, TheListedDutyIsDeletedNotOneMadeAgainUnderItsKey)
{
    struct Durum {
        const char* ad;
        const char* arkadan;    // B's statements ("": none)
        core::KayitSonucu::Silme silme;
        qint64 kalan;           // duties of holder 12 left
    };
    const Durum durumlar[] = {
        {"nothing meanwhile", "", core::KayitSonucu::Silme::Silindi, 0},
        {"deleted and made again",
         "DELETE FROM Nobet WHERE GR_No=12; INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, "
         "GR_GorevliTuru, GR_NobetSaati) VALUES (CDate('02.10.2026'), 'G', 3, 12, 1, 8)",
         core::KayitSonucu::Silme::ZatenSilinmis, 1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM Nobet");
        nobet(yil_, QDate(2026, 10, 2), QStringLiteral("G"), 3, 12, 1, 8);
        nobet(yil_, QDate(2026, 10, 2), QStringLiteral("G"), 3, 13, 2, 4);
        core::YuklenenDegerler hafiza = duty::NobetHafizasi();
        const auto liste = duty::NobetListesi(yil_, {}, &hafiza);
        ASSERT_EQ(liste.size(), 2);
        ASSERT_EQ(liste[0].anahtar.no, 12);
        if (*d.arkadan) {
            ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));
        }
        core::KayitPlani plan;
        plan.ekle(duty::NobetSilmeKaydi(hafiza, liste[0].anahtar, QStringLiteral("Seçilen nöbet")));
        const core::KayitSonucu s = plan.kaydet(yil_, [](const QList<core::DegisenAlan>&) {
            ADD_FAILURE() << "asked";
            return false;
        });
        EXPECT_EQ(s.silme(), d.silme);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12"), d.kalan);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=13"), 1);
    }
}

// A row the clerk left as listed still shows the value it was listed with,
// whatever another copy stored on it meanwhile: a save of the other rows
// neither takes that value for the clerk's nor refuses the row (its holder
// since deleted), and a later edit of it, on the same grid, asks about the
// other copy's value instead of writing over it unasked.
TEST_F(NobetBilgiGirisiTest, ARowLeftAsListedKeepsWhatTheGridShows)
{
    const struct {
        const char* ad;
        const char* arkadan;    // the other copy's statements, besides hours 4 -> 7 on holder 13's duty
    } durumlar[] = {
        {"hours changed", ""},
        {"hours changed, holder deleted", "; DELETE FROM Gorevli WHERE G_Sicil_No=13"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM Nobet");
        yil_.execute("DELETE FROM Gorevli WHERE G_Sicil_No=13");
        gorevli(yil_, 13, QStringLiteral("Can"), QStringLiteral("Ak"));
        nobet(yil_, QDate(2026, 10, 2), QStringLiteral("G"), 3, 12, 1, 8);
        nobet(yil_, QDate(2026, 10, 2), QStringLiteral("G"), 3, 13, 2, 4);
        core::YuklenenDegerler hafiza = duty::NobetHafizasi();
        const auto liste = duty::NobetListesi(yil_, {}, &hafiza);
        ASSERT_EQ(liste.size(), 2);
        ASSERT_EQ(liste[1].anahtar.no, 13);
        QList<duty::NobetGridSatiri> satirlar;
        for (const auto& l : liste) {
            auto s = satir("Görevli", "02.10.2026", QByteArray::number(l.anahtar.no).constData(), "3", l.gorevliTuru,
                           QByteArray::number(l.saat).constData());
            s.yuklenen = l.anahtar;
            satirlar << s;
        }
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(
            yil_.path(), QStringLiteral("UPDATE Nobet SET GR_NobetSaati=7 WHERE GR_No=13") + QString::fromUtf8(d.arkadan)));
        int soruldu = 0;
        const auto sor = [&](const QList<core::DegisenAlan>& a) {
            ++soruldu;
            EXPECT_EQ(a.size(), 1);
            return false;   // "Hayır"
        };
        satirlar[0].saat = QStringLiteral("10");
        const auto ilk = duty::NobetSatirlariniKaydet(yil_, satirlar, QStringLiteral("2026-2027"), &hafiza, sor);
        EXPECT_TRUE(ilk.reddedilen.isEmpty());
        EXPECT_EQ(ilk.kaydedilen, 2);
        EXPECT_EQ(soruldu, 0);
        EXPECT_EQ(kayitlilar(), QStringLiteral("3.12:1/10 3.13:2/7"));

        // The same grid, the clerk now changing the hours he saw as 4.
        yil_.execute("DELETE FROM Gorevli WHERE G_Sicil_No=13");
        gorevli(yil_, 13, QStringLiteral("Can"), QStringLiteral("Ak"));
        satirlar[1].saat = QStringLiteral("9");
        duty::NobetSatirlariniKaydet(yil_, satirlar, QStringLiteral("2026-2027"), &hafiza, sor);
        EXPECT_EQ(soruldu, 1);
        EXPECT_EQ(kayitlilar(), QStringLiteral("3.12:1/10 3.13:2/7"));
    }
}

// A duty whose hours were never stored (Null) shows 0 in the grid, and one
// whose staff kind is past the list shows its last item: a row left so, or
// only moved, holds nothing of the clerk's in those fields. Its stored value
// stays (Null stays Null), and what another copy stored there meanwhile is
// neither asked about nor written over.
TEST_F(NobetBilgiGirisiTest, ValuesTheGridCannotShowStayAsStored)
{
    gorevli(yil_, 14, QStringLiteral("Ece"), QStringLiteral("Işık"));
    const struct {
        const char* ad;
        const char* arkadan;    // the other copy's statements ("" none)
        int tasi;               // the holder duty 12's row moves to (0: it stays)
        const char* sonra;      // "holder:staff kind/hours" by holder, "-" for Null
    } durumlar[] = {
        {"left as listed", "", 0, "12:1/- 13:5/9"},
        {"left as listed, hours stored elsewhere", "UPDATE Nobet SET GR_NobetSaati=6 WHERE GR_No=12", 0,
         "12:1/6 13:5/9"},
        {"moved", "", 14, "13:5/9 14:1/-"},
        {"moved, hours stored elsewhere", "UPDATE Nobet SET GR_NobetSaati=6 WHERE GR_No=12", 14, "13:5/9 14:1/6"},
        {"staff kind stored elsewhere", "UPDATE Nobet SET GR_GorevliTuru=4 WHERE GR_No=13", 0, "12:1/- 13:4/9"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM Nobet");
        yil_.execute("INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati) "
                     "VALUES (CDate('02.10.2026'), 'G', 3, 12, 1, NULL), (CDate('02.10.2026'), 'G', 3, 13, 5, 4)");
        core::YuklenenDegerler hafiza = duty::NobetHafizasi();
        const auto liste = duty::NobetListesi(yil_, {}, &hafiza);
        ASSERT_EQ(liste.size(), 2);
        ASSERT_EQ(liste[0].anahtar.no, 12);
        // The rows as the grid shows them.
        QList<duty::NobetGridSatiri> satirlar;
        for (const auto& l : liste) {
            auto s = satir("Görevli", "02.10.2026", QByteArray::number(l.anahtar.no).constData(), "3",
                           std::clamp(l.gorevliTuru, 0, 2), QByteArray::number(l.saat).constData());
            s.yuklenen = l.anahtar;
            satirlar << s;
        }
        ASSERT_EQ(satirlar[0].saat, QStringLiteral("0"));
        ASSERT_EQ(satirlar[1].gorevliTipi, 2);
        if (d.tasi)
            satirlar[0].no = QString::number(d.tasi);
        satirlar[1].saat = QStringLiteral("9");     // the clerk's one change
        if (*d.arkadan) {
            ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));
        }

        const auto s = duty::NobetSatirlariniKaydet(yil_, satirlar, QStringLiteral("2026-2027"), &hafiza,
                                                    testsupport::SorulmamaliSorucu());
        EXPECT_TRUE(s.reddedilen.isEmpty());
        EXPECT_EQ(s.kaydedilen, 2);
        QStringList kayitli;
        for (db::Recordset rs = yil_.query("SELECT GR_No, GR_GorevliTuru, GR_NobetSaati FROM Nobet ORDER BY GR_No");
             !rs.eof(); rs.moveNext())
            kayitli << QStringLiteral("%1:%2/%3")
                           .arg(rs.fields(0).value().asInt())
                           .arg(rs.fields(1).value().asInt())
                           .arg(rs.fields(2).value().isNull() ? QStringLiteral("-")
                                                              : QString::number(rs.fields(2).value().asInt()));
        EXPECT_EQ(kayitli.join(u' '), QString::fromUtf8(d.sonra));
    }
}

// Two rows of one save naming the same duty: the second is refused, not
// merged into the first.
TEST_F(NobetBilgiGirisiTest, TwoRowsOfTheSameDutyRefuseTheSecond)
{
    const auto s = kaydet({satir("Görevli", "05.10.2026", "12", "3", 1, "8"), satir("Görevli", "05.10.2026", "12", "3", 2, "3")});
    EXPECT_EQ(s.kaydedilen, 1);
    ASSERT_EQ(s.reddedilen.size(), 1);
    EXPECT_EQ(s.reddedilen[0].indis, 1);
    EXPECT_EQ(kayitlilar(), QStringLiteral("3.12:1/8"));
}

TEST(GridTurHarfi, GorevliIsStaffAnythingElseAStudent)
{
    EXPECT_EQ(duty::GridTurHarfi(QStringLiteral("Görevli")), QStringLiteral("G"));
    EXPECT_EQ(duty::GridTurHarfi(QStringLiteral(" Görevli ")), QStringLiteral("G"));
    EXPECT_EQ(duty::GridTurHarfi(QStringLiteral("Öğrenci")), QStringLiteral("O"));
    EXPECT_EQ(duty::GridTurHarfi(QString()), QStringLiteral("O"));
}

}  // namespace
}  // namespace dutytest
