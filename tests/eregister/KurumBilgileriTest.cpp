/*
 * Checks how a school's own record is built from what the site's pages show: the label split into
 * province, district and school name, the term and term dates of a year, the day calendar, and the
 * settings rows in the database. The first three tests call plain text functions. The last one
 * opens a startup database in a scratch folder, writes the rows twice and reads them back. It
 * compares the stored calendar with the one OkulTakvimi builds, so the calendar test also covers
 * what those rows hold.
 */
#include "eregister/data/KurumBilgileri.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "platform/db/Recordset.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace eregister;

namespace {

// The slot of a day: 31 a month from September.
QChar gun(const QString& takvim, int ay, int g)
{
    // September to December become months 1 to 4 and January to June months 5 to 10. 29 February
    // gives month 6 and slot 5 * 31 + 28 = 183. July would start at slot 310, one past the end of
    // the calendar.
    const int m = ay >= 9 ? ay - 8 : ay + 4;
    return takvim.at((m - 1) * 31 + g - 1);
}

}  // namespace

TEST(KurumBilgileri, InstitutionLabel)
{
    // The blanks around each part go, and so does the number in brackets after the school name.
    const KurumEtiketi e = KurumEtiketiniAyir(QStringLiteral(" ANKARA / ÇANKAYA /  ATATÜRK İLKOKULU (123456) "));
    EXPECT_EQ(e.il, "ANKARA");
    EXPECT_EQ(e.ilce, "ÇANKAYA");
    EXPECT_EQ(e.okulAdi, "ATATÜRK İLKOKULU");
    EXPECT_EQ(KurumEtiketiniAyir("A/B/C").okulAdi, "C");
    // Two parts are not enough for a school name, so the name stays empty instead of taking the
    // last part.
    EXPECT_TRUE(KurumEtiketiniAyir("A/B").okulAdi.isEmpty());
}

TEST(KurumBilgileri, TermOfTheYearRow)
{
    struct Case { QString secili, yil, beklenen; };
    // The result is "1" just when the first term of the row's own year is chosen. The first term
    // of another year, or no choice, gives "2".
    const Case cases[] = {
        {"2026-2027 I.Dönem", "2026-2027", "1"}, {"2026-2027 II.Dönem", "2026-2027", "2"},
        {"2026-2027 I.Dönem", "2025-2026", "2"}, {"", "2026-2027", "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(SomestirDegeri(c.secili, c.yil), c.beklenen) << c.secili.toStdString();
    // The first term starts in the first year of the label; its end and the whole second term fall
    // in the second year.
    const DonemTarihleri d = DonemTarihleriniKur("2011-2012");
    EXPECT_EQ(d.donem1Bas, "20110920");
    EXPECT_EQ(d.donem1Bit, "20120128");
    EXPECT_EQ(d.donem2Bas, "20120214");
    EXPECT_EQ(d.donem2Bit, "20120617");
}

TEST(KurumBilgileri, CalendarOfTheChosenYear)
{
    const QString t = OkulTakvimi("2023-2024");
    // Ten months of 31 slots, September to June. It is an ASSERT because gun would index past a
    // shorter text.
    ASSERT_EQ(t.size(), 310);
    EXPECT_EQ(gun(t, 9, 1), u' ');   // 1 September 2023, a Friday
    EXPECT_EQ(gun(t, 9, 2), u'C');
    EXPECT_EQ(gun(t, 9, 3), u'P');
    // Every month takes 31 slots whatever its length, and a day that does not exist holds X. This
    // keeps the slot arithmetic the same for all months.
    EXPECT_EQ(gun(t, 9, 31), u'X');
    EXPECT_EQ(gun(t, 11, 31), u'X');
    EXPECT_EQ(gun(t, 2, 29), u' ');  // 2024 is a leap year
    EXPECT_EQ(gun(t, 2, 30), u'X');
    EXPECT_EQ(gun(t, 6, 1), u'C');   // 1 June 2024, a Saturday
    const QString u = OkulTakvimi("2024-2025");
    EXPECT_EQ(gun(u, 2, 29), u'X');
    EXPECT_EQ(gun(u, 9, 1), u'P');   // 1 September 2024, a Sunday
    EXPECT_NE(t, u);
    EXPECT_EQ(t.count(u'T'), 0);     // holidays are the school's to mark
}

TEST(KurumBilgileri, SettingsRowsOfTheOfferedYears)
{
    testsupport::ScratchDir dir;
    auto vt = StartupAc(dir.path());
    ASSERT_TRUE(vt);
    // The apostrophe would end a quoted SQL text, so this name shows that the value reaches the
    // table whole.
    const KurumEtiketi etiket{QStringLiteral("ANKARA"), QStringLiteral("ÇANKAYA"), QStringLiteral("O'NUN OKULU")};
    // The two terms of 2026-2027 must share one row, and "../x" is not a school year and must give
    // none.
    const QList<YilSecenegi> secenekler = {
        {"2026-2027 I.Dönem", "12"}, {"2026-2027 II.Dönem", "13"}, {"2025-2026", "11"}, {"../x", "1"}};
    // The years come back in the order they were offered, while the query below sorts them, so
    // 2025-2026 is the first row read.
    EXPECT_EQ(SabitBilgileriYaz(*vt, etiket, secenekler, "2026-2027 II.Dönem"),
              (QStringList{"2026-2027", "2025-2026"}));
    db::Recordset r = vt->query("SELECT * FROM sabitbilgiler ORDER BY SB_DERS_YILI");
    ASSERT_EQ(r.recordCount(), 2);
    EXPECT_EQ(r["SB_DERS_YILI"].asString(), "2025-2026");
    // The chosen term belongs to 2026-2027, so the row of the other year falls back to "2".
    EXPECT_EQ(r["SB_Somestir"].asString(), "2");
    r.moveNext();
    EXPECT_EQ(r["SB_Okul_Kodu"].asString(), "1");
    EXPECT_EQ(r["SB_OKUL_ADI"].asString(), QStringLiteral("O'NUN OKULU"));
    EXPECT_EQ(r["SB_IlceAdi"].asString(), QStringLiteral("ÇANKAYA"));
    EXPECT_EQ(r["SB_Somestir"].asString(), "2");
    EXPECT_EQ(r["SB_Mufredat"].asString(), "2");
    EXPECT_EQ(r["SB_Donem1_BasTarih"].asString(), "20260920");
    EXPECT_EQ(r["SB_Takvim"].asString(), OkulTakvimi("2026-2027"));

    // A second reading keeps the dates, calendar and curriculum and rewrites the rest.
    vt->execute("UPDATE sabitbilgiler SET SB_Mufredat='9', SB_Takvim='x'", {}, db::FailOnError);
    // The '9' and 'x' put in above differ from anything the first write stored, so finding them
    // again proves that those columns were left alone. The term moves from "2" to "1" with the new
    // choice.
    SabitBilgileriYaz(*vt, {"İZMİR", "KONAK", "YENİ AD"}, {{"2026-2027 I.Dönem", "12"}}, "2026-2027 I.Dönem");
    r = vt->query("SELECT * FROM sabitbilgiler WHERE SB_DERS_YILI='2026-2027'");
    EXPECT_EQ(r["SB_OKUL_ADI"].asString(), QStringLiteral("YENİ AD"));
    EXPECT_EQ(r["SB_Somestir"].asString(), "1");
    EXPECT_EQ(r["SB_Mufredat"].asString(), "9");
    EXPECT_EQ(r["SB_Takvim"].asString(), "x");
}
