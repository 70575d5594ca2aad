/*
 * Exercises the student form's navigation, the takeover of a picked student and the values handed
 * to the attendance grid. A navigation call takes a command and the text of the number box, and
 * gives back a validity flag with an optional target. The file it searches is no parameter: it
 * follows the session's mode, so a test that needs the archive switches the mode before the call.
 * The picker's result is read from the session as well, while the attendance values are built from
 * the record passed in. Both files hold different numbers, so an answer from the wrong file shows
 * up as a wrong number.
 */
#include "students/OgrenciGezinti.h"

#include "core/Oturum.h"
#include "tests/students/OgrenciFixture.h"

#include <gtest/gtest.h>

using namespace students;

namespace studenttest {

namespace {

// The names serve as labels in failure output. The question mark is reached just for a value
// outside the four enumerators.
const char* ModAdi(GezinmeModu m)
{
    switch (m) {
    case GezinmeModu::Baslangic: return "Baslangic";
    case GezinmeModu::Onceki: return "Onceki";
    case GezinmeModu::Sonraki: return "Sonraki";
    case GezinmeModu::Bitis: return "Bitis";
    }
    return "?";
}

}  // namespace

// Students 10, 20, 30 in KONAKLIK.MDB (30 without a school number), 5 and 50
// in ARSIV.MDB.
class OgrenciGezinti : public OgrenciFixture {
protected:
    void SetUp() override
    {
        // The base class opens yil_ and arsiv_, so it has to run before the rows go in. The
        // numbers are inserted out of order (30, 10, 20 and 50, 5), so a step that followed
        // insertion order would fail.
        OgrenciFixture::SetUp();
        ogrenci(yil_, 30, QVariant());
        ogrenci(yil_, 10, 110);
        ogrenci(yil_, 20, 120);
        ogrenci(arsiv_, 50, 150);
        ogrenci(arsiv_, 5, 105);
    }
    // Writes the general row alone, without a boarding row; the steps have to find such a student
    // too.
    void ogrenci(db::Database& v, qint64 no, const QVariant& okulNo)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi) VALUES (?,?,?)",
                  {no, db::Value::fromVariant(okulNo), QStringLiteral("Ali")}, db::FailOnError);
    }
};

// The order of the four commands from the number in the box, in both files:
// the nearest student beyond the number (a number nobody has included), the
// ends whatever the box holds, nothing past either end, and nothing at all
// for a box that is not a whole number.
TEST_F(OgrenciGezinti, SiraVeListeninUclari)
{
    struct Durum {
        bool arsiv;
        GezinmeModu mod;
        const char* kutu;
        qint64 beklenen;  // 0: past the end, -1: not a number
    };
    using M = GezinmeModu;
    // Worked cases: from "15", which no student has, the next is 20; from an empty box the next is
    // 10 and the previous 30, so empty counts as a valid number. In the archive the next after
    // "20" is 50, because 20 is held in the year file.
    const Durum durumlar[] = {
        {false, M::Sonraki, "20", 30},    {false, M::Onceki, "20", 10},     {false, M::Baslangic, "20", 10},
        {false, M::Bitis, "20", 30},      {false, M::Baslangic, "999", 10}, {false, M::Bitis, "", 30},
        {false, M::Sonraki, "30", 0},     {false, M::Onceki, "10", 0},      {false, M::Sonraki, "", 10},
        {false, M::Onceki, "", 30},       {false, M::Sonraki, "15", 20},    {false, M::Onceki, "25", 20},
        {false, M::Sonraki, " 10 ", 20},  {false, M::Onceki, "1000", 30},   {false, M::Onceki, "5", 0},
        {false, M::Sonraki, "12a", -1},   {false, M::Sonraki, "12.6", -1},  {false, M::Baslangic, "-3", -1},
        {false, M::Bitis, "1e2", -1},     {true, M::Baslangic, "20", 5},    {true, M::Bitis, "", 50},
        {true, M::Sonraki, "5", 50},      {true, M::Onceki, "50", 5},       {true, M::Sonraki, "50", 0},
        {true, M::Sonraki, "20", 50},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2 '%3'")
                         .arg(d.arsiv ? QStringLiteral("arşiv") : QStringLiteral("normal"))
                         .arg(QString::fromLatin1(ModAdi(d.mod)))
                         .arg(QString::fromLatin1(d.kutu))
                         .toStdString());
        arsivModu(d.arsiv);
        const GezintiKarari k = GezintiKarariVer(d.mod, QString::fromLatin1(d.kutu));
        // Running past an end and an unreadable box both give no target; the flag tells them
        // apart. "30" with the next command is valid without a target, "12a" is not valid.
        EXPECT_EQ(k.gecerliNumara, d.beklenen >= 0);
        if (d.beklenen <= 0) {
            EXPECT_FALSE(k.hedef.has_value());
            continue;
        }
        ASSERT_TRUE(k.hedef.has_value());
        EXPECT_EQ(k.hedef->konaklikNo, d.beklenen);
        // School numbers were set to the student number plus 100, as 5 and 105. Student 30 has a
        // null there, which must arrive as 0.
        EXPECT_EQ(k.hedef->okulNo, d.beklenen == 30 ? 0 : d.beklenen + 100);
    }
}

// Stepping on from each number reached visits every student once, both ways.
TEST_F(OgrenciGezinti, AdimAdimHerOgrenciBirKez)
{
    for (GezinmeModu m : {GezinmeModu::Sonraki, GezinmeModu::Onceki}) {
        QList<qint64> gorulen;
        QString kutu;
        // Starts from an empty box and feeds each number found back as the box text: 10, 20, 30,
        // then no target ends the loop. A step that returned its own starting number would keep it
        // running.
        while (const std::optional<GezintiHedefi> h = GezintiKarariVer(m, kutu).hedef) {
            gorulen << h->konaklikNo;
            kutu = QString::number(h->konaklikNo);
        }
        EXPECT_EQ(gorulen, m == GezinmeModu::Sonraki ? (QList<qint64>{10, 20, 30}) : (QList<qint64>{30, 20, 10}));
    }
}

TEST_F(OgrenciGezinti, BosDosyadaHicbirYereGidilmez)
{
    // The archive keeps 5 and 50, so a target found here would also reveal a search in the wrong
    // file.
    yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
    for (GezinmeModu m : {GezinmeModu::Baslangic, GezinmeModu::Onceki, GezinmeModu::Sonraki, GezinmeModu::Bitis})
        EXPECT_FALSE(GezintiKarariVer(m, QStringLiteral("20")).hedef.has_value()) << ModAdi(m);
}

// The picker's result counts only on "Tamam" with both numbers above 0; an
// earlier pick left in the session never brings its student back.
TEST_F(OgrenciGezinti, SeciciSonucu)
{
    struct Durum {
        const char* sonuc;
        qint32 no, okulNo;
        bool alinir;
    };
    const Durum durumlar[] = {
        {"Tamam", 20, 120, true}, {"İptal", 20, 120, false}, {"", 20, 120, false},
        {"Tamam", 20, 0, false},  {"Tamam", 0, 120, false},  {"Tamam", -4, 120, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(d.sonuc)).arg(d.no).arg(d.okulNo).toStdString());
        // The table holds "İptal", whose first letter is not in Latin-1, so the text is decoded as
        // UTF-8.
        core::oturum().SecimSonucu = QString::fromUtf8(d.sonuc);
        core::oturum().SecilenKonaklikNo = d.no;
        core::oturum().SecilenOkulNo = d.okulNo;
        const std::optional<GezintiHedefi> s = SecilenOgrenci();
        ASSERT_EQ(s.has_value(), d.alinir);
        if (s) {
            EXPECT_EQ(s->konaklikNo, d.no);
            EXPECT_EQ(s->okulNo, d.okulNo);
        }
    }
}

// The plain values the attendance grid takes, or nothing.
TEST_F(OgrenciGezinti, DevamsizGirdileri)
{
    OgrenciKaydi k;
    // Stricter than navigation: an empty box or 0 gives nothing here, since the grid needs an
    // actual student.
    for (const char* kutu : {"", "abc", "0", "12.6", "-5"}) {
        k[QStringLiteral("txtKonaklik_No")].metin = QString::fromLatin1(kutu);
        EXPECT_FALSE(DevamsizGirdileri(k).has_value()) << kutu;
    }
    k[QStringLiteral("txtKonaklik_No")].metin = QStringLiteral(" 20");
    k[QStringLiteral("txtOkul_No")].metin = QStringLiteral(" 120 ");
    k[QStringLiteral("w_ogr_adi")].metin = QStringLiteral(" Bülent ");
    k[QStringLiteral("w_ogr_soyadi")].metin = QStringLiteral("O'Neil  ");
    const std::optional<QVariantMap> g = DevamsizGirdileri(k);
    ASSERT_TRUE(g.has_value());
    // The number box becomes a number, while the school number stays text. Blanks at both ends are
    // dropped and the apostrophe in the surname is kept as it is.
    EXPECT_EQ(*g, (QVariantMap{{QStringLiteral("konaklikNo"), QVariant::fromValue<qlonglong>(20)},
                               {QStringLiteral("okulNo"), QStringLiteral("120")},
                               {QStringLiteral("adi"), QStringLiteral("Bülent")},
                               {QStringLiteral("soyadi"), QStringLiteral("O'Neil")}}));
}

}  // namespace studenttest
