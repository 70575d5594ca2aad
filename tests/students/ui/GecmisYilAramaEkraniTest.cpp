// The cross-year search screen driven as a user would: the search button
// follows the boxes, a search over three year folders with a damaged archive
// lists the rows newest first and names the damaged file, a row click says
// where the student is recorded, a header click sorts.

#include "students/ui/Frm_Find_Ogrenci.h"

#include "core/VeriDosyalari.h"
#include "platform/forms/ProgressBox.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/EkranResmi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/YilKopyasi.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetrics>
#include <QPushButton>

using namespace students;

namespace {

// Seeds three school years through the document's one fixture class and then searches them from
// the form. SetUp puts one matching student in each of two copied years and one in the open year's
// archive, then ruins the 2025-2026 archive, so a search has both rows to find and a file it must
// skip. The tests set the boxes, call the form's handlers directly and read back the grid rows and
// the prompts caught by p_.
class GecmisYilAramaEkrani : public studenttest::OgrenciFixture {
protected:
    void ogrenci(db::Database& v, qint64 no, qint64 okulNo, const QString& ad, const QString& soyad)
    {
        // The parents' names are fixed, so a full result row ends in Emine, Kemal whichever
        // student it shows.
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Ana_Adi, "
                  "Ogr_Nufus_Baba_Adi) VALUES (?,?,?,?,'Emine','Kemal')",
                  {no, okulNo, ad, soyad}, db::FailOnError);
    }
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().OkulIsmi = QStringLiteral("Atatürk Lisesi");
        for (const char* y : {"2024-2025", "2025-2026"}) {
            studenttest::YilKopyala(QString::fromLatin1(y));
            // An empty first argument selects the year's normal file; "A", used further down,
            // selects its archive.
            db::Database v = core::YilVeritabaniAc(QString(), QString::fromLatin1(y));
            // The fourth character tells the years apart: "2024-2025" has '4' there and gets
            // school number 300, "2025-2026" has '5' and gets 200. Boarding number 10 is the same
            // in both, so only year and school number distinguish the rows.
            ogrenci(v, 10, y[3] == '4' ? 300 : 200, QStringLiteral("Çağla"), QStringLiteral("Ünal"));
            v.close();
        }
        // Stored in capitals on purpose: the search types "çağla", so this row is found only if
        // Turkish letters match regardless of case.
        ogrenci(arsiv_, 3, 100, QStringLiteral("ÇAĞLA"), QStringLiteral("Şen"));
        // Connections are closed before the archive is overwritten, so none still has the file
        // open while its content is replaced.
        db::Engine::closeAll();
        QFile f(core::YilDbYolu(QStringLiteral("A"), QStringLiteral("2025-2026")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(2048, 'z'));
    }
    QStringList mesajlar() const
    {
        QStringList m;
        for (const auto& r : p_.records())
            m << r.text;
        return m;
    }
    static QStringList satir(const grid::Grid& g, int r)
    {
        QStringList s;
        for (int c = 1; c <= 8; ++c)
            s << g.text(r, c);
        return s;
    }

    sys::ScriptedPrompter p_;
    // Declared after p_ because it is built from it; members are destroyed in reverse order, so p_
    // outlives it.
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(GecmisYilAramaEkrani, SearchButtonFollowsTheBoxes)
{
    Frm_Find_Ogrenci f;
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral("GEÇMİŞ YILLARDA ÖĞRENCİ ARAMA")));
    EXPECT_FALSE(f.cmdAra()->isEnabled());
    EXPECT_FALSE(f.frame2()->isEnabled());
    EXPECT_EQ(f.lblOkulYili()->text(), QStringLiteral("Atatürk Lisesi"));
    EXPECT_EQ(f.vaSpread1().maxRows(), 18);
    // Letters in box 0 and blanks in box 2 do not count as something to search for; the number in
    // box 1 does, even with the other two left as they are.
    f.w_ogr(0)->setText(QStringLiteral("abc"));
    f.w_ogr(2)->setText(QStringLiteral("   "));
    EXPECT_FALSE(f.cmdAra()->isEnabled());
    f.w_ogr(1)->setText(QStringLiteral("12"));
    EXPECT_TRUE(f.cmdAra()->isEnabled());
}

TEST_F(GecmisYilAramaEkrani, ListsNewestFirstNamesTheDamagedFileAndTellsWhereAStudentIs)
{
    Frm_Find_Ogrenci f;
    f.w_ogr(2)->setText(QStringLiteral("çağla"));
    f.check1()->setChecked(true);
    f.Cmd_Ara_Click();
    const grid::Grid& g = f.vaSpread1();
    EXPECT_EQ(satir(g, 1), QStringList({"2026-2027", "A", "3", "100", "ÇAĞLA", "Şen", "Emine", "Kemal"}));
    EXPECT_EQ(satir(g, 2), QStringList({"2025-2026", "K", "10", "200", "Çağla", "Ünal", "Emine", "Kemal"}));
    EXPECT_EQ(satir(g, 3).mid(0, 4), QStringList({"2024-2025", "K", "10", "300"}));
    // Three matches fill rows 1 to 3; the grid keeps its 18 rows and the rest stay blank.
    EXPECT_EQ(g.text(4, 1), QString());
    EXPECT_EQ(g.maxRows(), 18);
    const QStringList m = mesajlar();
    // An assertion that stops the test, since m[0] and m[1] are read next.
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0], QStringLiteral("2025-2026 ARSIV.MDB\r\n DOSYASINDA BOZULMA TESBİT EDİLMİŞTİR. BU YÜZDEN BU "
                                   "DOSYADA ÖĞRENCİ ARANAMAYACAKTIR."));
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("3 ADET ÖĞRENCİ BULUNMUŞTUR.")));
    EXPECT_TRUE(m[1].endsWith(QStringLiteral("(2025-2026)ARSIV.MDB")));
    EXPECT_TRUE(f.frame2()->isEnabled());
    EXPECT_FALSE(f.cmdDurdur()->isEnabled());
    EXPECT_FALSE(f.aramaSuruyor());
    EXPECT_EQ(f.lblOkulYili()->text(), QStringLiteral("Atatürk Lisesi"));
    // At rest again: no percentage that would read as a search begun.
    EXPECT_EQ(f.ilerleme()->text(), QString());
    EXPECT_EQ(f.ilerleme()->fraction(), 0);
    studenttest::EkranResmi(f, QStringLiteral("Frm_Find_Ogrenci"));

    p_.clear();
    // The click handler takes column first, then row, the reverse of g.text(row, column); row 0 is
    // the header.
    f.vaSpread1_Click(3, 1);
    f.vaSpread1_Click(3, 2);
    f.vaSpread1_Click(3, 10);   // an empty row says nothing
    EXPECT_EQ(mesajlar(), QStringList({"3 NOLU 100 ÇAĞLA Şen 2026-2027 YILI AYRILMA ARŞİVİNDE KAYITLIDIR.",
                                       "10 NOLU 200 Çağla Ünal 2025-2026 YILI NORMAL ARŞİVİNDE KAYITLIDIR."}));
    f.vaSpread1_Click(4, 0);    // sorts by school number; empty rows go first or last, the data stays whole
    QStringList okulNolari;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (!g.text(r, 4).isEmpty())
            okulNolari << g.text(r, 4);
    EXPECT_EQ(okulNolari, QStringList({"100", "200", "300"}));
}

TEST_F(GecmisYilAramaEkrani, ButtonsShowTheirCaptionsWhole)
{
    Frm_Find_Ogrenci f;
    f.show();
    for (QPushButton* b : {f.cmdAra(), f.cmdDurdur(), f.cmdCikis()}) {
        // The ampersand only marks the access key and takes no width when drawn; text() returns a
        // copy, so the button keeps its caption.
        const QString yazi = b->text().remove(u'&');
        // The caption and a few pixels of the button's frame each side.
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(yazi) + 10, b->width()) << qPrintable(yazi);
    }
}

TEST_F(GecmisYilAramaEkrani, NothingFoundKeepsTheGridClosed)
{
    Frm_Find_Ogrenci f;
    f.w_ogr(0)->setText(QStringLiteral("999"));
    f.Cmd_Ara_Click();
    const QStringList m = mesajlar();
    // The damaged archive is reported even when nobody matches, which makes the search result the
    // second message.
    ASSERT_EQ(m.size(), 2);
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("ARANILAN ÖĞRENCİ ARANABİLEN GEÇMİŞ YIL KAYITLARINDA BULUNAMAMIŞTIR.")));
    EXPECT_FALSE(f.frame2()->isEnabled());
    p_.clear();
    f.vaSpread1_Click(1, 1);
    EXPECT_TRUE(mesajlar().isEmpty());
}

}  // namespace
