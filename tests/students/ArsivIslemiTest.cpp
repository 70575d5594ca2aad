/*
 * Exercises the archive panel's three steps against the fixture's databases and photo folders:
 * opening it with default values, checking its leaving date, and confirming the move. Each move
 * test edits the opened values as a clerk would, queues a reply where a question is expected,
 * confirms, then compares rows and photos on both sides. The direction comes from the mode set
 * with arsivModu, so the mode has to be switched before the panel is opened. A fixed clock and
 * scripted replies make the default date and the dialogs repeatable.
 */
#include "students/ArsivIslemi.h"
#include "tests/students/PanelFixture.h"

#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace students;

namespace studenttest {

namespace {
using testsupport::kYil;
}

class ArsivIslemiTest : public PanelFixture {
protected:
    // The base setup comes first because the rows below go into the yil_ it supplies. The clock
    // stands at 15 March 2027, which is why the tests expect "15.03.2027" wherever the panel falls
    // back to today.
    void SetUp() override
    {
        PanelFixture::SetUp();
        okul(yil_, 1, "Atatürk Lisesi");
        oda(yil_, "A", "1", "101");
        // The closing 3 reappears as the last count in satirlar's result for this student; student
        // 71, added further down without that argument, shows 2 there.
        ogrenci(yil_, 7, 1007, "Ali", "Yılmaz", 3);
        fotograf(7, false, kYil);
        saat_.reset(new sys::FakeClock(QDateTime(QDate(2027, 3, 15), QTime(10, 0))));
        saatKullan_.reset(new sys::ScopedClock(sys::setClock, *saat_));
        kullan_.reset(new sys::ScopedPrompter(sys::setPrompter, p_));
    }
    // Undoes SetUp in reverse: the prompter and clock guards go before the base teardown, while
    // the p_ and *saat_ they were given still exist.
    void TearDown() override
    {
        kullan_.reset();
        saatKullan_.reset();
        PanelFixture::TearDown();
    }
    // Makes the loaded number and the text in the number box agree, the normal state for a
    // confirmation. A test of a mismatch changes kutuMetni afterwards.
    static KomutBaglami baglam(qint64 no)
    {
        KomutBaglami b;
        b.yukluNo = no;
        b.kutuMetni = QString::number(no);
        return b;
    }
    // Declared ahead of the guards so that it is destroyed after them, members being destroyed in
    // reverse order.
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::FakeClock> saat_;
    std::unique_ptr<sys::ScopedClock> saatKullan_;
    std::unique_ptr<sys::ScopedPrompter> kullan_;
};

// The panel as it opens: the last confirmed date while it is valid, else
// today; taking back offers neither date nor reason.
TEST_F(ArsivIslemiTest, PanelinAcilisi)
{
    // The number is passed with spaces around it and must come back as "7" in both number fields.
    ArsivPaneliDegerleri p = ArsivPaneliAc(" 7 ", "Ali", "Yılmaz", "Nakil", "01.02.2027");
    EXPECT_EQ(p.yon, ArsivYonu::Arsive);
    EXPECT_EQ(p.baslik, "Arşive Gönder");
    EXPECT_EQ(p.eskKonaklikNo, "7");
    EXPECT_EQ(p.yeniKonaklikNo, "7");
    EXPECT_EQ(p.eskAdiSoyadi, "Ali Yılmaz");
    EXPECT_EQ(p.ayrilmaNedeni, "Nakil");
    EXPECT_EQ(p.ayrilmaTarihi, "01.02.2027");
    EXPECT_TRUE(p.tarihNedenAcik);
    // None of these can be reused: empty, the blank mask, a day February lacks, and a real day
    // written without leading zeros. The last shows that the dd.MM.yyyy form itself is required.
    for (const char* eski : {"", "__.__.____", "31.02.2027", "1.2.2027"})
        EXPECT_EQ(ArsivPaneliAc("7", "Ali", "Yılmaz", "", eski).ayrilmaTarihi, "15.03.2027") << eski;

    arsivModu(true);
    p = ArsivPaneliAc("7", "Ali", "Yılmaz", "Nakil", "01.02.2027");
    EXPECT_EQ(p.yon, ArsivYonu::ArsivdenGeri);
    EXPECT_EQ(p.baslik, "Arşivden Geri Al");
    EXPECT_EQ(p.ayrilmaTarihi, "__.__.____");
    EXPECT_EQ(p.ayrilmaNedeni, "");
    EXPECT_FALSE(p.tarihNedenAcik);
}

TEST_F(ArsivIslemiTest, AyrilmaTarihiKutusu)
{
    // The untouched mask counts as valid, meaning no date given, while a wholly empty text does
    // not. 29.02.2027 fails because 2027 is not a leap year.
    for (const auto& [metin, gecerli] : std::vector<std::pair<QString, bool>>{
             {"__.__.____", true}, {"15.03.2027", true}, {"29.02.2027", false}, {"15.13.2027", false},
             {"15.03.20__", false}, {"", false}})
        EXPECT_EQ(AyrilmaTarihiDenetle(metin).isEmpty(), gecerli) << metin.toStdString();
    EXPECT_EQ(AyrilmaTarihiDenetle("32.01.2027"), "Geçerli bir tarih giriniz.");
}

// Sent to the archive under a new number and taken back under the old one:
// rows, leaving date and reason, school and room in the archive, photo.
TEST_F(ArsivIslemiTest, IkiYondeTasima)
{
    // Both start empty, so the panel opens with today's date; a completed move then writes the
    // confirmed date and reason back into them.
    QString sonTarih, sonNeden;
    ArsivPaneliDegerleri p = ArsivPaneliAc("7", "Ali", "Yılmaz", "", sonTarih);
    p.yeniKonaklikNo = "70";
    p.ayrilmaNedeni = "Mezun";
    // The reply must be queued before the confirming call, which asks its question while it runs.
    p_.answerMessage(sys::vbYes);
    ArsivOnaySonucu s = ArsivIslemiOnayla(baglam(7), p, sonTarih, sonNeden);
    ASSERT_EQ(s.durum, ArsivOnayDurumu::Tasindi) << s.mesaj.toStdString();
    EXPECT_EQ(p_.last().text, "Seçilen öğrenci arşive gönderilecektir. İşleme devam edilsin mi?");
    EXPECT_EQ(sonTarih, "15.03.2027");
    EXPECT_EQ(sonNeden, "Mezun");
    EXPECT_EQ(satirlar(yil_, 7), (std::vector<qint64>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(satirlar(arsiv_, 70), (std::vector<qint64>{1, 1, 1, 1, 2, 3}));
    // Joining the two columns with '|' checks both in one comparison. There is no WHERE, so the
    // test relies on this being the archive's one boarding row.
    EXPECT_EQ(alan(arsiv_, "SELECT A_Ogr_Ayrilma_Tarihi & '|' & A_Ogr_Ayrilma_Nedeni FROM OgrenciKonaklik"),
              "15.03.2027|Mezun");
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Okul WHERE Okul_No=1"), 1);
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Oda"), 1);
    EXPECT_EQ(fotograflar(false, kYil), QStringList());
    // The photo is renamed with the student: 70 padded to eight digits gives 00000070.JPG.
    EXPECT_EQ(fotograflar(true, kYil), QStringList({"00000070.JPG"}));

    oda(yil_, "E", "0", "E1", "E", 99, 0);  // his study room, to have his seat back
    arsivModu(true);
    p = ArsivPaneliAc("70", "Ali", "Yılmaz", "Mezun", sonTarih);
    p.yeniKonaklikNo = "7";
    p_.answerMessage(sys::vbYes);
    // The student is now loaded under archive number 70, so the context carries 70 while the panel
    // asks for 7 as the new number.
    s = ArsivIslemiOnayla(baglam(70), p, sonTarih, sonNeden);
    ASSERT_EQ(s.durum, ArsivOnayDurumu::Tasindi) << s.mesaj.toStdString();
    EXPECT_EQ(p_.last().text, "Seçilen öğrenci arşivden geri alınacaktır. İşleme devam edilsin mi?");
    EXPECT_EQ(satirlar(yil_, 7), (std::vector<qint64>{1, 1, 1, 1, 2, 3}));
    EXPECT_EQ(satirlar(arsiv_, 70), (std::vector<qint64>{0, 0, 0, 0, 0, 0}));
    // Taking him back resets the leaving date to the blank mask and empties the reason, although
    // sonTarih still held 15.03.2027 when the panel was opened.
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Ayrilma_Tarihi & '|' & A_Ogr_Ayrilma_Nedeni FROM OgrenciKonaklik"),
              "__.__.____|");
    EXPECT_EQ(fotograflar(false, kYil), QStringList({"00000007.JPG"}));
}

// What keeps the panel open, closes it, or refuses, and that none of them
// changes a file.
TEST_F(ArsivIslemiTest, TasinmayanDurumlar)
{
    // Occupies number 71 in the archive for the last case, where the move is confirmed but its
    // target number is taken.
    ogrenci(arsiv_, 71, 9, "X", "Y");
    struct Durum {
        const char* ad;
        KomutBaglami b;
        QString yeniNo, tarih;
        // Empty when the case must stop before the yes/no question; no reply is queued then.
        std::optional<int> cevap;
        ArsivOnayDurumu durum;
        QString mesajda;
    };
    // Student 7 is loaded but the box reads 8, so confirming must be refused instead of moving
    // either one.
    KomutBaglami baskaKutu = baglam(7);
    baskaKutu.kutuMetni = QStringLiteral("8");
    const std::vector<Durum> durumlar = {
        {"öğrenci gösterilmedi", baglam(-1), "7", "15.03.2027", std::nullopt, ArsivOnayDurumu::Bekliyor, GecerliOgrenciYokMesaji()},
        {"kutuda başka numara", baskaKutu, "7", "15.03.2027", std::nullopt, ArsivOnayDurumu::Bekliyor, GecerliOgrenciYokMesaji()},
        {"yeni numara sayı değil", baglam(7), "7a", "15.03.2027", std::nullopt, ArsivOnayDurumu::Bekliyor, "Yeni Konaklik No"},
        {"yeni numara 0", baglam(7), "0", "15.03.2027", std::nullopt, ArsivOnayDurumu::Bekliyor, "Yeni Konaklik No"},
        {"geçersiz tarih", baglam(7), "7", "31.04.2027", std::nullopt, ArsivOnayDurumu::Bekliyor, "Geçerli bir tarih giriniz."},
        {"Hayır", baglam(7), "7", "15.03.2027", sys::vbNo, ArsivOnayDurumu::Vazgecildi, "arşive gönderilecektir"},
        {"numara arşivde var", baglam(7), "71", "15.03.2027", sys::vbYes, ArsivOnayDurumu::Olmadi, ArsivdeNumaraVarMesaji()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ArsivPaneliDegerleri p = ArsivPaneliAc("7", "Ali", "Yılmaz", "", "");
        p.yeniKonaklikNo = d.yeniNo;
        p.ayrilmaTarihi = d.tarih;
        if (d.cevap) p_.answerMessage(*d.cevap);
        // Taken after the panel is opened and edited, so a difference can only come from the
        // confirming call.
        const std::string yil = dokum(yil_), arsiv = dokum(arsiv_);
        QString sonTarih, sonNeden;
        const ArsivOnaySonucu s = ArsivIslemiOnayla(d.b, p, sonTarih, sonNeden);
        EXPECT_EQ(s.durum, d.durum);
        // Only Bekliyor keeps the panel open for a correction; both answering No and a refused
        // move close it.
        EXPECT_EQ(s.paneliKapat(), d.durum != ArsivOnayDurumu::Bekliyor);
        EXPECT_TRUE(p_.last().text.contains(d.mesajda)) << p_.last().text.toStdString();
        EXPECT_EQ(dokum(yil_), yil);
        // A refused move has brought the archive's columns up to date first.
        if (d.durum != ArsivOnayDurumu::Olmadi) {
            EXPECT_EQ(dokum(arsiv_), arsiv);
        }
        // These counts also cover the Olmadi case, where the full archive dump is not compared: no
        // row may appear under 7, and student 71 must keep his.
        EXPECT_EQ(satirlar(arsiv_, 7), (std::vector<qint64>{0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(satirlar(arsiv_, 71), (std::vector<qint64>{1, 1, 1, 1, 2, 2}));
        EXPECT_EQ(fotograflar(false, kYil), QStringList({"00000007.JPG"}));
        EXPECT_EQ(fotograflar(true, kYil), QStringList());
    }
    // Two cases queue a reply, the No and the taken number; a leftover would mean that a question
    // was never asked.
    EXPECT_EQ(p_.pending(), 0);
}

}  // namespace studenttest
