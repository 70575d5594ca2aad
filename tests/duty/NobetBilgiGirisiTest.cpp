#include "duty/NobetBilgiGirisi.h"

#include "tests/duty/NobetFixture.h"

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
    duty::NobetGridKayitSonucu kaydet(const QList<duty::NobetGridSatiri>& s)
    {
        return duty::NobetSatirlariniKaydet(yil_, s, QStringLiteral("2026-2027"));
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

TEST(GridTurHarfi, GorevliIsStaffAnythingElseAStudent)
{
    EXPECT_EQ(duty::GridTurHarfi(QStringLiteral("Görevli")), QStringLiteral("G"));
    EXPECT_EQ(duty::GridTurHarfi(QStringLiteral(" Görevli ")), QStringLiteral("G"));
    EXPECT_EQ(duty::GridTurHarfi(QStringLiteral("Öğrenci")), QStringLiteral("O"));
    EXPECT_EQ(duty::GridTurHarfi(QString()), QStringLiteral("O"));
}

}  // namespace
}  // namespace dutytest
