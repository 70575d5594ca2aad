// The bulk archive run without a window: which students a range lists, the
// tick-all button, and the run over ticked rows from the year file into the
// archive on the two-file fixture.

#include "students/TopluArsiv.h"

#include "students/ArsivTasima.h"

#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"

#include <QFile>
#include <array>
#include <QImage>

using namespace students;

namespace {

// Runs the bulk archive functions on the year and archive files of the base fixture. Tests seed
// students into the year file, pass hand-built rows to the run, and then count rows in both files
// to see who moved.
class TopluArsiv : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // The run needs the write right for O11; the refusal test takes it away again.
        core::oturum().YazmaYetkileri.insert(QStringLiteral("O11"), QStringLiteral("1"));
        // Schools and rooms are put into the year file here; the run test later looks for them in
        // the archive.
        okul(yil_, 7, QStringLiteral("Atatürk Lisesi"));
        okul(yil_, 8, QStringLiteral("Cumhuriyet Lisesi"));
        oda(yil_, "A", "1", "101");
        oda(yil_, "A", "1", "102");
    }

    // A student with a general row and, unless told otherwise, a boarding
    // row, an attendance row, a study-hall seat, an absence and an item.
    void ogrenci(qint64 no, const QString& adi, const QString& soyadi, const QVariant& okulNo = 7,
                 bool konaklik = true, qint64 numara = -1)
    {
        // Without an explicit school number the student gets his boarding number plus 100, so 12
        // becomes 112 and the two kinds of number cannot be confused in a range test.
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES (?,?,?,?)",
                     {no, numara < 0 ? no + 100 : numara, adi, soyadi}, db::FailOnError);
        // Stopping here leaves a student with a general row alone, so satirlari gives 1 for him
        // instead of 6.
        if (!konaklik) return;
        // okulNo goes through a variant so that a test can store a null school by passing an empty
        // QVariant.
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No, A_Ogr_Bina_No, A_Ogr_Kat_No, "
                     "A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Ayrilma_Tarihi) VALUES (?,?,'A','1','101','1','__.__.____')",
                     {no, db::Value::fromVariant(okulNo)}, db::FailOnError);
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                     {no, QString(372, u' '), QString(372, u' ')}, db::FailOnError);
        yil_.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira) "
                     "VALUES ('A','2','E1',?,1)", {no}, db::FailOnError);
        yil_.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO) VALUES (?,'20261005',1)", {no}, db::FailOnError);
        yil_.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi) VALUES (?, 'Battaniye')", {no},
                     db::FailOnError);
    }

    // Surnames a request lists, sorted by plain QString order. That makes the comparison one of
    // content; the order in which TopluListele returns its rows is not tested.
    QStringList soyadlari(const TopluListeIstegi& istek)
    {
        QStringList s;
        for (const TopluSatir& r : TopluListele(yil_, istek)) s << r.soyadi;
        s.sort();
        return s;
    }

    // A ticked row as the screen would hand it over: row number, boarding number, wanted archive
    // number and name. The archive number is text, so tests can pass "" or "0" and see how the run
    // rejects them.
    static TopluGonderilecek satir(int r, qint64 no, const QString& arsivNo)
    {
        return {r, QString::number(no), arsivNo, QStringLiteral("Öğrenci %1").arg(no)};
    }

    // Settings that the run accepts: a real leaving date, a reason and a title. Tests change one
    // field at a time to reach the other outcomes.
    TopluCalistirma calistirma()
    {
        TopluCalistirma c;
        c.ayrilmaTarihi = QStringLiteral("14.06.2027");
        c.ayrilmaNedeni = QStringLiteral("Mezun oldu");
        c.baslik = QStringLiteral("Toplu Arşive Gönderme");
        return c;
    }

    qint64 say(db::Database& v, const char* tablo, const char* kolon, qint64 no)
    {
        // Table and column names cannot be bound as parameters and are therefore put into the
        // text; the number itself is bound.
        return sayi(v, QStringLiteral("SELECT Count(*) FROM %1 WHERE %2=?").arg(tablo, kolon), {no});
    }
    // Adds up a number's rows over the six student tables. A fully seeded student gives 6, since
    // ogrenci writes one row to each; 0 means that nothing is left under that number.
    qint64 satirlari(db::Database& v, qint64 no)
    {
        return say(v, "OgrenciKonaklik", "A_Ogr_Konaklik_No", no) + say(v, "OgrenciGenel", "Ogr_Konaklik_No", no) +
               say(v, "OgrenciDevamsizlik", "D_Ogr_Konaklik_No", no) +
               say(v, "EtutOgrencileri", "Etud_Konaklik_No", no) + say(v, "ETUTDEVAM", "LNGOGRNO", no) +
               say(v, "OgrenciZimmet", "Z_Ogr_Konaklik_No", no);
    }

    sys::ScriptedPrompter p_;
    // Takes p_ in its initializer, so it must stay declared after it; it is then also destroyed
    // before it.
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

}  // namespace

TEST_F(TopluArsiv, SurnameAndNameRangesCompareWholeTextsInTurkishOrder)
{
    // Student 6 is all lower case to test case folding, and 6 and 7 have first names starting with
    // ı and İ to test the dotted and dotless letters.
    for (auto [no, adi, soyadi] : {std::tuple{1, "Ali", "Akın"}, {2, "Bora", "Bora"}, {3, "Can", "Can"},
                                   {4, "Çağla", "Çelik"}, {5, "Deniz", "Demir"}, {6, "ılgaz", "avcı"},
                                   {7, "İpek", "Işık"}})
        ogrenci(no, QString::fromUtf8(adi), QString::fromUtf8(soyadi));
    // Aksoy lies between A and C and would also belong to the unrestricted list, yet no expected
    // list has this surname: without a boarding row a student is not offered.
    ogrenci(8, QStringLiteral("Ayşe"), QStringLiteral("Aksoy"), 7, /*konaklik=*/false);  // no boarding row

    struct Durum {
        TopluAralik aralik;
        const char* bas;
        const char* son;
        QStringList beklenen;
    };
    // An empty bound leaves that side open, and with Yok both bounds are ignored. The expected
    // values are surnames even where the range is over first names: "avcı" stands for ılgaz and
    // "Işık" for İpek.
    const Durum durumlar[] = {
        // "Can" sorts after "C" itself; case does not count.
        {TopluAralik::Soyadi, "A", "C", {"Akın", "Bora", "avcı"}},
        // Ç lies between C and D: a code-point order would leave Çelik out.
        {TopluAralik::Soyadi, "C", "D", {"Can", "Çelik"}},
        {TopluAralik::Soyadi, "Ç", "", {"Demir", "Işık", "Çelik"}},
        {TopluAralik::Soyadi, "", "Bz", {"Akın", "Bora", "avcı"}},
        // I before İ, ı with I.
        {TopluAralik::Adi, "I", "Iz", {"avcı"}},
        {TopluAralik::Adi, "İ", "İz", {"Işık"}},
        {TopluAralik::Yok, "x", "y", {"Akın", "Bora", "Can", "Demir", "Işık", "avcı", "Çelik"}},
    };
    for (const Durum& d : durumlar) {
        QStringList beklenen = d.beklenen;
        // Sorted the same way as soyadlari sorts its result, otherwise equal sets could compare as
        // different.
        beklenen.sort();
        EXPECT_EQ(soyadlari({d.aralik, QString::fromUtf8(d.bas), QString::fromUtf8(d.son)}), beklenen)
            << d.bas << " - " << d.son;
    }
}

TEST_F(TopluArsiv, NumberRangesCompareNumbersAndTakeDigitsOnly)
{
    // Chosen so that text order would fail: as text "10" comes before "2", and a range from 2 to
    // 10 would be empty.
    for (int no : {2, 3, 9, 10, 12, 12345678}) ogrenci(no, QStringLiteral("A"), QStringLiteral("S%1").arg(no));
    auto nolar = [&](TopluAralik a, const char* bas, const char* son) {
        QList<qint64> n;
        for (const TopluSatir& r : TopluListele(yil_, {a, QString::fromUtf8(bas), QString::fromUtf8(son)}))
            n << r.konaklikNo;
        std::sort(n.begin(), n.end());
        return n;
    };
    EXPECT_EQ(nolar(TopluAralik::KonaklikNo, "2", "10"), (QList<qint64>{2, 3, 9, 10}));
    EXPECT_EQ(nolar(TopluAralik::KonaklikNo, "10", ""), (QList<qint64>{10, 12, 12345678}));
    EXPECT_EQ(nolar(TopluAralik::KonaklikNo, "", "12345678"), (QList<qint64>{2, 3, 9, 10, 12, 12345678}));
    // Blanks around a bound are dropped, and a bound of blanks alone counts as open.
    EXPECT_EQ(nolar(TopluAralik::KonaklikNo, " 9 ", " "), (QList<qint64>{9, 10, 12, 12345678}));
    // School numbers are the boarding numbers plus 100, so 103 to 110 takes in 103, 109 and 110,
    // both ends included.
    EXPECT_EQ(nolar(TopluAralik::OkulNo, "103", "110"), (QList<qint64>{3, 9, 10}));

    // The list shows the archive number as the current one.
    const auto liste = TopluListele(yil_, {TopluAralik::KonaklikNo, "12", "12"});
    // Fatal, because first() on an empty list is not allowed.
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste.first().arsivNo, "12");
    EXPECT_EQ(liste.first().okulNo, "112");

    EXPECT_EQ(AralikDenetle({TopluAralik::KonaklikNo, "12a", ""}),
              "\"Öğr. Başlangıç\" alanına yalnız rakamlardan oluşan bir numara giriniz.");
    // The start is valid here, so the message has to name the end box. An empty result, as for the
    // surname range below, means the request is accepted.
    EXPECT_EQ(AralikDenetle({TopluAralik::OkulNo, "1", "1' OR 1=1"}),
              "\"Öğr. Bitiş\" alanına yalnız rakamlardan oluşan bir numara giriniz.");
    EXPECT_EQ(AralikDenetle({TopluAralik::Soyadi, "O'Neil", "Ş"}), "");
    // A name with an apostrophe is a value, not SQL.
    ogrenci(20, QStringLiteral("Ali"), QStringLiteral("O'Neil"));
    // Equal bounds select exactly that surname, as both ends belong to the range.
    EXPECT_EQ(soyadlari({TopluAralik::Soyadi, "O'Neil", "O'Neil"}), QStringList{"O'Neil"});
}

TEST_F(TopluArsiv, TickAllButtonAlternatesItsValueAndCaption)
{
    IsaretDugmesi d;
    // The caption announces what the next click does: while it offers ticking, tikla returns "1"
    // and switches the caption to unticking. The blanks at the ends are part of the text compared.
    EXPECT_EQ(d.baslik(), "Tümü İş&aretli  ");
    EXPECT_EQ(d.tikla(), "1");
    EXPECT_EQ(d.baslik(), " Tümü İş&aretsiz");
    EXPECT_EQ(d.tikla(), "0");
    EXPECT_EQ(d.baslik(), "Tümü İş&aretli  ");
    EXPECT_EQ(d.tikla(), "1");
}

// An archive number another student of the year file holds would leave
// the number in both files once the student moved: the row is skipped with
// the reason shown and listed, both students stay where they were, and the
// run goes on.
TEST_F(TopluArsiv, AnArchiveNumberAnotherStudentOfTheYearHoldsIsSkipped)
{
    ogrenci(1, QStringLiteral("Ali"), QStringLiteral("Akın"), 7);
    ogrenci(2, QStringLiteral("Veli"), QStringLiteral("Bora"), 7);
    ogrenci(3, QStringLiteral("Can"), QStringLiteral("Cem"), 7);
    // Row 1 wants number 2, which Veli holds in the year file. Row 2 keeps its own number 3, which
    // must not count as a clash with itself.
    const TopluSonuc s = TopluArsiveGonder({satir(1, 1, "2"), satir(2, 3, "3")}, calistirma());
    ASSERT_TRUE(s.calisti);
    EXPECT_EQ(s.tasinan, 1);
    ASSERT_EQ(s.atlanan.size(), 1);
    EXPECT_EQ(s.atlanan[0].satir, 1);
    const QString neden =
        QStringLiteral("2 konaklik numarası KONAKLIK.MDB dosyasında başka bir öğrencide kullanılmaktadır; öğrenci bu "
                       "numarayla taşınamaz.");
    EXPECT_EQ(s.atlanan[0].neden, neden);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.records().first().text, neden);
    EXPECT_EQ(satirlari(yil_, 1), 6);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=2"), "Veli");
    EXPECT_EQ(satirlari(arsiv_, 2), 0);
    // The row after the skipped one still moved completely.
    EXPECT_EQ(satirlari(arsiv_, 3), 6);
}

TEST_F(TopluArsiv, RunMovesTickedRowsAndListsEverySkippedRowWithItsReason)
{
    ogrenci(1, QStringLiteral("Ali"), QStringLiteral("Akın"), 7);
    ogrenci(2, QStringLiteral("Veli"), QStringLiteral("Bora"), 8);
    ogrenci(3, QStringLiteral("Can"), QStringLiteral("Cem"), 7, /*konaklik=*/false);
    ogrenci(4, QStringLiteral("Ece"), QStringLiteral("Çelik"), QVariant());  // no school
    ogrenci(5, QStringLiteral("Ada"), QStringLiteral("Demir"));
    ogrenci(6, QStringLiteral("Efe"), QStringLiteral("Er"));
    QImage resim(64, 48, QImage::Format_RGB32);
    resim.fill(Qt::darkCyan);
    // The folders must exist before the photo is saved, since QImage::save does not create them.
    ASSERT_TRUE(core::FotografKlasorleriniHazirla());
    ASSERT_TRUE(resim.save(FotografDosyasi(1, QStringLiteral("2026-2027"), QString()), "JPEG"));

    std::vector<std::pair<int, int>> ilerleme;
    TopluCalistirma c = calistirma();
    c.ilerleme = [&](int yapilan, int toplam) { ilerleme.emplace_back(yapilan, toplam); };
    // Rows 1 and 4 move. Row 2 asks for 900, which is free when the run starts but taken once row
    // 1 has moved, so the check must see the results of earlier rows. Row 3 has no boarding row, 5
    // asks for 0 and 6 for nothing. Row 4 has no school, which is no obstacle.
    const TopluSonuc s = TopluArsiveGonder({satir(1, 1, "900"), satir(2, 2, "900"), satir(3, 3, "3"),
                                            satir(4, 4, "4"), satir(5, 5, "0"), satir(6, 6, "")},
                                           c);
    ASSERT_TRUE(s.calisti);
    EXPECT_EQ(s.isaretli, 6);
    EXPECT_EQ(s.tasinan, 2);
    // Fatal, as the loop below indexes four entries.
    ASSERT_EQ(s.atlanan.size(), 4);
    const QStringList nedenler{"arşivde aynı konaklik numaralı bir öğrenci var",
                               "öğrencinin konaklik kaydı bulunamadı", "arşiv konaklik numarası 0",
                               "arşiv konaklik numarası bir sayı değil"};
    // Skipped rows come in run order and keep the row number they were given, so the list jumps
    // from 3 to 5 where row 4 moved.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.atlanan[i].satir, (std::array{2, 3, 5, 6}[i]));
        EXPECT_EQ(s.atlanan[i].neden, nedenler[i]);
    }
    // Only the number the archive holds speaks during the run.
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.records().first().text, ArsivdeNumaraVarMesaji());
    // Progress counts skipped rows too, so it ends at 6 of 6 although two students moved.
    EXPECT_EQ(ilerleme.back(), std::make_pair(6, 6));

    // The two that moved: every row under the archive number, date and reason set, gone from the year.
    EXPECT_EQ(satirlari(arsiv_, 900), 6);
    EXPECT_EQ(satirlari(arsiv_, 4), 6);
    EXPECT_EQ(satirlari(yil_, 1) + satirlari(yil_, 4), 0);
    EXPECT_EQ(alan(arsiv_, "SELECT A_Ogr_Ayrilma_Tarihi FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=900"),
              "14.06.2027");
    EXPECT_EQ(alan(arsiv_, "SELECT A_Ogr_Ayrilma_Nedeni FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=4"),
              "Mezun oldu");
    // Shows that 900 belongs to student 1 and that the refused row 2 did not overwrite him.
    EXPECT_EQ(alan(arsiv_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=900"), "Akın");
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Okul WHERE Okul_No=7"), 1);
    // Both rooms are expected in the archive, although the students seeded here live in 101.
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Oda"), 2);
    // The photo follows the student under his new number; "A" as the last argument selects the
    // archive's file and an empty text the year's.
    EXPECT_TRUE(QFile::exists(FotografDosyasi(900, QStringLiteral("2026-2027"), QStringLiteral("A"))));
    EXPECT_FALSE(QFile::exists(FotografDosyasi(1, QStringLiteral("2026-2027"), QString())));
    // The skipped stay where they were.
    for (int no : {2, 5, 6}) EXPECT_EQ(satirlari(yil_, no), 6) << no;
    // Student 3 had a general row and nothing else, so 1 is his untouched state, where the others
    // are checked for 6.
    EXPECT_EQ(say(yil_, "OgrenciGenel", "Ogr_Konaklik_No", 3), 1);
    EXPECT_EQ(satirlari(arsiv_, 2) + satirlari(arsiv_, 3), 0);

    const QString m = SonucMetni(s);
    EXPECT_TRUE(m.startsWith("Arşive gönderilen öğrenci sayısı: 2\r\nGönderilemeyen öğrenci sayısı: 4")) << m.toStdString();
    for (const QString& n : nedenler) EXPECT_TRUE(m.contains(n)) << n.toStdString();
    EXPECT_TRUE(m.contains("2 Öğrenci 2: arşivde aynı")) << m.toStdString();

    // The same list again: the moved rows are gone and are skipped as such.
    p_.clear();
    // 901 is a fresh number, so the refusal can come from the missing boarding row alone and not
    // from a number in use.
    const TopluSonuc ikinci = TopluArsiveGonder({satir(1, 1, "901")}, calistirma());
    EXPECT_EQ(ikinci.tasinan, 0);
    ASSERT_EQ(ikinci.atlanan.size(), 1);
    EXPECT_EQ(ikinci.atlanan.first().neden, "öğrencinin konaklik kaydı bulunamadı");
    EXPECT_EQ(satirlari(arsiv_, 901), 0);
}

TEST_F(TopluArsiv, EveryTickedRowMovedGivesTheCompletionTextAndABlankDateIsKept)
{
    ogrenci(1, QStringLiteral("Ali"), QStringLiteral("Akın"));
    TopluCalistirma c = calistirma();
    // The empty input mask passes as "no date given" and is stored as it is, unlike 31.02.2027 in
    // the next test, which is refused.
    c.ayrilmaTarihi = QStringLiteral("__.__.____");
    const TopluSonuc s = TopluArsiveGonder({satir(1, 1, "1")}, c);
    // With nothing skipped, the text opens with the completion sentence and adds the number moved.
    EXPECT_EQ(SonucMetni(s), "Seçilen Öğrencilerin Arşive Aktarılma işlemi sona ermiştir.\r\n\r\n"
                             "Arşive gönderilen öğrenci sayısı: 1");
    EXPECT_EQ(alan(arsiv_, "SELECT A_Ogr_Ayrilma_Tarihi FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1"),
              "__.__.____");
    // No ticked row: nothing to do, and the run still closes with the same text.
    EXPECT_EQ(SonucMetni(TopluArsiveGonder({}, calistirma())), TamamlandiMetni());
    // Covers both runs above: the closing text is returned to the caller and not shown in a box.
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(TopluArsiv, RunIsRefusedInArchiveModeWithoutTheRightAndWithADateThatIsNoDate)
{
    ogrenci(1, QStringLiteral("Ali"), QStringLiteral("Akın"));
    struct Durum {
        const char* ad;
        // Spoils one condition, either in the settings or in the session's mode and rights.
        std::function<void(TopluCalistirma&)> hazirla;
        // A refusal reaches the user in one of two ways: as text returned in ret, or as a box the
        // run shows itself. Each case fills one of the two fields and leaves the other empty.
        QString ret;
        QString soru;
    };
    const Durum durumlar[] = {
        {"arşiv modu", [](TopluCalistirma&) { arsivModu(true); },
         "Arşivdeki öğrenciler bu ekrandan arşive gönderilemez.", ""},
        {"yetki yok",
         [](TopluCalistirma&) { core::oturum().YazmaYetkileri.insert(QStringLiteral("O11"), QStringLiteral("0")); },
         "", core::kDegisiklikYetkisiYokMetni.toString()},
        {"başka düğüm", [](TopluCalistirma& c) { c.dugum = QStringLiteral("O12"); }, "",
         core::kDegisiklikYetkisiYokMetni.toString()},
        {"tarih", [](TopluCalistirma& c) { c.ayrilmaTarihi = QStringLiteral("31.02.2027"); },
         "Geçerli bir tarih giriniz.", ""},
    };
    for (const Durum& d : durumlar) {
        p_.clear();
        // Mode and right are restored before each case, because the case before may have left
        // archive mode on or the right withdrawn; otherwise a case could be refused for the wrong
        // reason.
        arsivModu(false);
        core::oturum().YazmaYetkileri.insert(QStringLiteral("O11"), QStringLiteral("1"));
        TopluCalistirma c = calistirma();
        d.hazirla(c);
        const TopluSonuc s = TopluArsiveGonder({satir(1, 1, "1")}, c);
        EXPECT_FALSE(s.calisti) << d.ad;
        EXPECT_EQ(s.tasinan, 0) << d.ad;
        EXPECT_EQ(s.ret, d.ret) << d.ad;
        EXPECT_EQ(p_.count(), d.soru.isEmpty() ? 0 : 1) << d.ad;
        // The count is tested again because EXPECT_EQ does not stop the test, and first() needs a
        // record.
        if (!d.soru.isEmpty() && p_.count() == 1) {
            EXPECT_EQ(p_.records().first().text, d.soru) << d.ad;
        }
        // A refused run must not touch either file. This also lets one student serve all the
        // cases, as he is still complete for the next one.
        EXPECT_EQ(satirlari(yil_, 1), 6) << d.ad;
        EXPECT_EQ(satirlari(arsiv_, 1), 0) << d.ad;
    }
}
