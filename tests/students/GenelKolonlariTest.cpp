// The general row's column table on its own: what a typed value is stored
// as, what a stored value shows as, and which stored values the show leaves
// alone so that a re-save keeps them.
#include "core/Oturum.h"
#include "students/AdresPaketi.h"
#include "students/FormDurumu.h"
#include "students/FormListeleri.h"
#include "students/GenelKolonlari.h"
#include "students/KolonTablosu.h"
#include "tests/students/OgrenciFixture.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace students;

namespace studenttest {
namespace {

// Finds a column definition by name in the table under test. A helper that returns a value cannot
// use ASSERT, so an unknown name is recorded with ADD_FAILURE and an empty static definition is
// returned, which keeps the reference valid after the call.
const KolonTanimi& kolon(const QString& sutun)
{
    const KolonTanimi* k = GenelKolonlari().kolon(sutun);
    if (!k) ADD_FAILURE() << "no column " << sutun.toStdString();
    static const KolonTanimi bos;
    return k ? *k : bos;
}

// Builds the name of one box of a numbered group: dizi("txtNufus", 4) gives "txtNufus(4)".
QString dizi(const char* ad, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(ad)).arg(i);
}

// One typed text, the text stored and the text shown again.
struct MetinDurumu {
    // In the order of the path: the column, the box it is read from and shown in, the text typed
    // there, the text expected in the database and the text expected back in the box.
    QString sutun, kontrol, yazilan, saklanan, gosterilen;
};

// The rows tell apart two ways of storing. Some columns are trimmed before the write, so " 9-A" is
// stored as "9-A"; others are stored as typed and trimmed only for the show, so " Ankara" keeps
// its space in the database. Some columns also have a width: postal codes stop at 8 characters,
// the family number at 10 and the club and elective lesson at 30.
std::vector<MetinDurumu> metinDurumlari()
{
    // The 30th character is the space before the last word, so left(30) ends in a blank. The
    // stored text keeps that blank and the shown text is 29 characters long. The copy with two
    // leading spaces also fixes the order: it must be trimmed before it is cut, or only 28
    // characters of the name would remain.
    const QString otuzBes = QStringLiteral("Bilgisayar ve Robotik Kodlama Kulübü");  // 36 characters
    std::vector<MetinDurumu> d = {
        {"Ogr_Soyadi", "w_ogr_soyadi", " Yılmaz ", "Yılmaz", "Yılmaz"},
        {"Ogr_Mernis_No", "txttckimlikno", " 12345678901 ", "12345678901", "12345678901"},
        {"Ogr_Adi", "w_ogr_adi", "Ali ", "Ali", "Ali"},
        {"Ogr_Sinif", "w_ogr_sinif", " 9-A", "9-A", "9-A"},
        {"Ogr_Egitsel_Kol", "w_ogr_egitsel_kol", "  " + otuzBes, otuzBes.left(30), otuzBes.left(30).trimmed()},
        {"Ogr_Secmeli_Ders", "w_ogr_secmeli_ders", otuzBes + " ", otuzBes.left(30), otuzBes.left(30).trimmed()},
        {"Ogr_YabanciDil", "w_ogr_yabancidil", " İngilizce ", "İngilizce", "İngilizce"},
        {"Ogr_Semt", "txtOgr_Adres(2)", " Kızılay ", " Kızılay ", "Kızılay"},
        {"Ogr_Il", "txtOgr_Adres(3)", " Ankara", " Ankara", "Ankara"},
        {"Ogr_Telefon", "txtOgr_Adres(4)", "0312 444 ", "0312 444 ", "0312 444"},
        {"Ogr_CepTelefon", "txtOgr_Adres(5)", " 0532 111 ", "0532 111", "0532 111"},
        {"Ogr_Adres_PostaKodu", "wogr_postakodu", "0612345678", "06123456", "06123456"},
        // guardian and transfers
        {"Ogr_Veli_Soyadi", "txtVeli_Bilgisi(1)", "Kaya ", "Kaya ", "Kaya"},
        {"Ogr_Veli_Adi", "txtVeli_Bilgisi(0)", " Ayşe", " Ayşe", "Ayşe"},
        {"Ogr_Veli_IsAdres_PostaKodu", "wveli_ispostakodu", "  06100 Ankara", "06100 An", "06100 An"},
        {"Ogr_Veli_Is_Telefon", "txtVeli_Bilgisi(5)", "0312 1 ", "0312 1 ", "0312 1"},
        {"Ogr_Veli_Email", "txtVeli_Bilgisi(6)", "veli@ornek.com.tr ", "veli@ornek.com.tr ", "veli@ornek.com.tr"},
        {"Ogr_Veli_MernisNo", "txtVeli_Bilgisi(7)", " 98765432109 ", "98765432109", "98765432109"},
        {"Ogr_Veli_Yakinlik", "txtVeli_Bilgisi8", "Eniştesi ", "Eniştesi ", "Eniştesi"},
        {"Ogr_Veli_Isi", "txtVeli_Bilgisi(9)", "Öğretmen", "Öğretmen", "Öğretmen"},
        {"Ogr_Veli_EvAdres_PostaKodu", "wveli_evpostakodu", " 06420 ", "06420", "06420"},
        {"Ogr_Veli_Ev_Telefon", "txtVeli_Bilgisi(13)", " 0312 2", " 0312 2", "0312 2"},
        {"Ogr_Veli_CepTelefon", "txtVeli_Bilgisi(14)", " 0505 3 ", "0505 3", "0505 3"},
        {"Ogr_Veli_Fax", "txtVeli_Bilgisi(15)", "0312 9 ", "0312 9 ", "0312 9"},
        {"Ogr_Evci_TelNo", "txtEvciTelNo", " 0322 5", " 0322 5", "0322 5"},
        {"Ogr_Geldigi_Okul", "cmb_geldigiokul", " Cumhuriyet Lisesi ", " Cumhuriyet Lisesi ", "Cumhuriyet Lisesi"},
        {"Ogr_Geldigi_Belge", "w_ogr_geldigi_belge", "Nakil ", "Nakil ", "Nakil"},
        {"Ogr_Geldigi_Okul_No", "w_ogr_geldigi_okul_no", " 412", " 412", "412"},
        {"Ogr_Geldigi_Sayi", "w_ogr_geldigi_sayi", "2026/14 ", "2026/14 ", "2026/14"},
        {"Ogr_Gittigi_Okul", "cmb_gittigiokul", "Fen Lisesi", "Fen Lisesi", "Fen Lisesi"},
        {"Ogr_Gittigi_Belge", "w_ogr_gittigi_belge", " Nakil", " Nakil", "Nakil"},
        {"Ogr_Gittigi_Sayi", "w_ogr_gittigi_sayi", "77 ", "77 ", "77"},
        {"Ogr_Gittigi_OkuldakiNo", "w_ogr_gittigi_okul_no", " 1234 ", "1234", "1234"},
        // civil registry
        {"Ogr_Nufus_Cuzdan_Seri_No", "txtNufus(0)", "A12 ", "A12 ", "A12"},
        {"Ogr_Nufus_Baba_Adi", "txtNufus(1)", " Mehmet", " Mehmet", "Mehmet"},
        {"Ogr_Nufus_Ana_Adi", "txtNufus(2)", "Fatma", "Fatma", "Fatma"},
        {"Ogr_Nufus_Dogum_Yeri", "txtNufus(3)", "Iğdır ", "Iğdır ", "Iğdır"},
        {"Ogr_Nufus_Ili", "txtNufus(5)", "İzmir", "İzmir", "İzmir"},
        {"Ogr_Nufus_Ilce", "txtNufus(6)", " Bornova ", " Bornova ", "Bornova"},
        {"Ogr_Nufus_Uyrugu", "txtNufus(7)", " T.C. ", "T.C.", "T.C."},
        {"Ogr_Nufus_Mahalle_Koy", "txtNufus(8)", "Erzene", "Erzene", "Erzene"},
        {"Ogr_Nufus_Cilt", "txtNufus(9)", "12 ", "12 ", "12"},
        {"Ogr_Nufus_Aile_Sira_No", "txtNufus(10)", " 12345678901234", "1234567890", "1234567890"},
        {"Ogr_Nufus_Sira_No", "txtNufus(11)", " 7", " 7", "7"},
        {"Ogr_Nufus_Verildigi_Nufus", "txtNufus(12)", "Bornova ", "Bornova ", "Bornova"},
        {"Ogr_Nufus_Kayit_No", "txtNufus(14)", "345", "345", "345"},
        {"Ogr_MernisNo", "txtNufus(16)", " 11111111110 ", "11111111110", "11111111110"},
        // notes
        {"Ogr_Dusunceler", "txtDusunceler", " birinci satır\r\nikinci ", " birinci satır\r\nikinci ",
         "birinci satır\r\nikinci"},
        {"Basari_Don_1", "Txt_Basari1", " Teşekkür ", "Teşekkür", "Teşekkür"},
        {"Basari_Don_2", "Txt_Basari2", "Takdir ", "Takdir", "Takdir"},
        {"OdulCeza_Don_1", "Txt_OdulCeza1", " Kınama", "Kınama", "Kınama"},
        {"OdulCeza_Don_2", "Txt_OdulCeza2", "", "", ""},
    };
    // The father's and the mother's boxes follow one rule set.
    for (const auto& [onek, kutu, isPosta, evPosta] :
         {std::tuple{"Ogr_Baba_", "txtBaba_Bilgisi", "wbaba_ispostakodu", "wbaba_evpostakodu"},
          std::tuple{"Ogr_Anne_", "txtAnne_Bilgisi", "wanne_ispostakodu", "wanne_evpostakodu"}}) {
        // The column names of both parents differ in this prefix only, so each suffix below yields
        // one father's and one mother's row.
        const QString o = QLatin1String(onek);
        // Column suffixes with the index of their box; these are stored exactly as typed. The
        // mobile number belongs here too, unlike the student's and the guardian's mobile numbers,
        // which are trimmed before the write.
        const std::vector<std::pair<const char*, int>> aynen = {{"Adi", 0},    {"Meslek", 1},      {"Is_Telefon", 5},
                                                                {"Fax", 6},    {"Soyadi", 7},      {"Cep_Telefon", 8},
                                                                {"Ev_Telefon", 12}};
        // The blanks on both sides of the sample must survive the write and disappear in the show,
        // so a trim on the wrong side of the database fails the row.
        for (const auto& [sutun, i] : aynen)
            d.push_back({o + QLatin1String(sutun), dizi(kutu, i), " Değer ", " Değer ", "Değer"});
        // The identity number is one of the trimmed columns, so its blanks never reach the
        // database.
        d.push_back({o + "MernisNo", dizi(kutu, 13), " 22222222220 ", "22222222220", "22222222220"});
        // Trimmed first, then cut at 8: "  35000 İzmir" becomes "35000 İzmir" and then "35000 İz".
        // Cutting first would leave only "35000 ".
        d.push_back({o + "IsAdres_PostaKodu", QLatin1String(isPosta), "  35000 İzmir", "35000 İz", "35000 İz"});
        d.push_back({o + "EvAdres_PostaKodu", QLatin1String(evPosta), "35100", "35100", "35100"});
    }
    return d;
}

// Gives the tests the three steps of a round trip: yaz turns a form record into a column value,
// sakla sends that value through a real row, and goster puts it back into a form record. Each step
// can also be used alone, as the tests for refused input and for odd stored values do.
class GenelKolonlariTest : public OgrenciFixture {
protected:
    // The values go through the year file in one transaction, rolled back.
    void SetUp() override
    {
        // The base set-up has to come first, because the transaction is opened on yil_.
        OgrenciFixture::SetUp();
        tx_ = std::make_unique<db::Transaction>(yil_);
    }
    void TearDown() override
    {
        // The transaction ends before the base class takes its set-up down, since it was opened on
        // yil_ and still needs it for the rollback.
        tx_.reset();
        OgrenciFixture::TearDown();
    }
    // Built anew on each call, so nothing that one write or show leaves in the context reaches the
    // next one. The tests thus see each column on its own.
    KolonBaglami baglam() { return {yil_, false, QStringLiteral("N")}; }

    // Runs the column's write rule on the form record. The tur of the result says what a save
    // would do: Yaz stores deger, Dokunma leaves the column as it is, and Hata refuses the input
    // with mesaj.
    KolonYazimi yaz(const QString& sutun, const OgrenciKaydi& k)
    {
        const KolonBaglami b = baglam();
        return kolon(sutun).yaz(k, b);
    }
    // Runs the column's show rule for one stored value. It changes k in place, so whatever the
    // caller put in the box beforehand reveals whether the rule touched it.
    void goster(const QString& sutun, const db::Value& d, OgrenciKaydi& k)
    {
        KolonBaglami b = baglam();
        kolon(sutun).goster(d, k, b);
    }
    // The show's steps over one row, as the show walks them.
    void gosterimiYurut(const Satir& s, OgrenciKaydi& k)
    {
        // One context serves the whole walk, unlike in goster, so what an earlier step leaves in
        // it is there for the later ones.
        KolonBaglami b = baglam();
        const KolonTablosu& t = GenelKolonlari();
        // The order of the list matters to the result, because the steps write to the same form
        // record one after another.
        for (const QString& adim : t.gosterim) {
            // A name is looked up among the named steps first, and only the remaining names are
            // taken as columns. A named step gets the whole row, a column's show only its own
            // value.
            if (t.adimlar.contains(adim)) t.adimlar.value(adim)(s, k, b);
            else kolon(adim).goster(s[adim], k, b);
        }
    }
    // Stores a value in the student's row through the database and reads it
    // back, so a value wider than its column fails here as it would in a save.
    db::Value sakla(const QString& sutun, const db::Value& d)
    {
        // The row is made on the first call in a test and reused by the later ones, so a test can
        // store many columns one after another.
        if (sayi(yil_, QStringLiteral("SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=1")) == 0)
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No) VALUES (1)", {}, db::FailOnError);
        // The column name is put into the text because a placeholder can stand only for a value;
        // the value itself is bound. The helper does not suit Ogr_Konaklik_No, because a new
        // number there would move the row away from the WHERE clause of the read below.
        yil_.execute(QStringLiteral("UPDATE OgrenciGenel SET %1=? WHERE Ogr_Konaklik_No=1").arg(sutun), {d},
                     db::FailOnError);
        // Read back rather than returned from d, so the caller goes on with what the database made
        // of the value.
        return yil_.scalar(QStringLiteral("SELECT %1 FROM OgrenciGenel WHERE Ogr_Konaklik_No=1").arg(sutun));
    }

    // Held by pointer so that SetUp can open it after the base class and TearDown can end it
    // before the base class.
    std::unique_ptr<db::Transaction> tx_;
};

// Each row goes the full way from typed text to write rule, database and show rule. The stored
// value feeds the show, so an error in an early step also appears in the later ones; the first
// failing check is the one to follow.
TEST_F(GenelKolonlariTest, MetinKolonlariYazilirVeGeriGosterilir)
{
    for (const MetinDurumu& d : metinDurumlari()) {
        SCOPED_TRACE(d.sutun.toStdString());
        const KolonTanimi& k = kolon(d.sutun);
        // The column must read this one box and no other. A mismatch stops the test, since the
        // typed text would otherwise go into a box the write rule does not look at.
        ASSERT_EQ(k.kontroller, QStringList{d.kontrol});
        OgrenciKaydi kayit;
        kayit[d.kontrol].metin = d.yazilan;
        const KolonYazimi y = yaz(d.sutun, kayit);
        ASSERT_EQ(y.tur, KolonYazimi::Yaz);
        // Checked before and after the database: a failure here points to the write rule, a
        // failure only in the second check points to the column, for example one that loses the
        // trailing space of "Kaya ".
        EXPECT_EQ(y.deger.asString(), d.saklanan);
        const db::Value saklanan = sakla(d.sutun, y.deger);
        EXPECT_EQ(saklanan.asString(), d.saklanan);
        // A new record, so the shown text can only come from the stored value and not from what
        // was typed.
        OgrenciKaydi gosterilen;
        goster(d.sutun, saklanan, gosterilen);
        EXPECT_EQ(gosterilen.metin(d.kontrol), d.gosterilen);
        // Null shows as an empty box, except the nationality, which keeps
        // what the box held.
        OgrenciKaydi bos;
        // The box is filled beforehand, because an empty box could not tell a show that clears
        // from one that does nothing.
        bos[d.kontrol].metin = QStringLiteral("önceki");
        goster(d.sutun, db::Value(), bos);
        EXPECT_EQ(bos.metin(d.kontrol), d.sutun == u"Ogr_Nufus_Uyrugu" ? QStringLiteral("önceki") : QString());
    }
}

// All date columns share one rule: the text is stored as year, month and day in eight digits. No
// date at all is stored as eight blanks, while an unreal or half-typed date is an error.
TEST_F(GenelKolonlariTest, TarihlerSekizHaneSaklanirGecersizOlanBosGosterilir)
{
    // Each date column with its box. Every case below runs for every pair, so a column wired to
    // another rule shows up under its own trace.
    const std::vector<std::pair<QString, QString>> tarihler = {
        {"Ogr_Kayit_Tarih", "w_ogr_kayit_tarih"},   {"Ogr_Geldigi_Tarih", "w_ogr_geldigi_tarih"},
        {"Ogr_Gittigi_Tarih", "w_ogr_gittigi_tarih"}, {"Ogr_Nufus_Dogum_Tarih", "txtNufus(4)"},
        {"Ogr_Nufus_Veris_Tarihi", "txtNufus(15)"}};
    struct Durum {
        QString yazilan, saklanan, gosterilen;
    };
    // Points and slashes are both read, but the show always uses points: "29/02/2028" is stored as
    // "20280229" and comes back as "29.02.2028", a real day because 2028 is a leap year. An
    // untouched input mask counts as empty, just like a blank.
    const std::vector<Durum> durumlar = {
        {"05.09.2026", "20260905", "05.09.2026"},
        {"29/02/2028", "20280229", "29.02.2028"},
        {"", "        ", ""},
        {" ", "        ", ""},
        {"__.__.____", "        ", ""},
    };
    for (const auto& [sutun, kontrol] : tarihler) {
        SCOPED_TRACE(sutun.toStdString());
        ASSERT_EQ(kolon(sutun).kontroller, QStringList{kontrol});
        for (const Durum& d : durumlar) {
            OgrenciKaydi k;
            k[kontrol].metin = d.yazilan;
            const KolonYazimi y = yaz(sutun, k);
            ASSERT_EQ(y.tur, KolonYazimi::Yaz);
            const db::Value s = sakla(sutun, y.deger);
            EXPECT_EQ(s.asString(), d.saklanan);
            OgrenciKaydi g;
            // Marks the box so that the cases with an empty result prove that the show cleared it.
            g[kontrol].metin = QStringLiteral("x");
            goster(sutun, s, g);
            EXPECT_EQ(g.metin(kontrol), d.gosterilen);
        }
        // A text that is no real date is refused with a message naming the
        // box, never stored as an impossible day.
        const QString alan = [&] {
            // Looks up the label the user sees for this box, so the expected message follows the
            // list instead of repeating its words here.
            for (const auto& [ad, etiket] : TarihKutulari())
                if (ad == kontrol) return etiket;
            return QString();
        }();
        // A box without a label ends the test here, since the message check below is built on the
        // label.
        ASSERT_FALSE(alan.isEmpty());
        // A mask with even one digit in it, such as "1_.__.____", is no longer empty and must be
        // refused, whereas "__.__.____" above was accepted. "31.02.2026" has the right form but
        // names a day February does not have.
        for (const char* yanlis : {"31.02.2026", "32.13.2026", "1_.__.____", "12.__.____", "1..1..2001", "abc"}) {
            OgrenciKaydi k;
            k[kontrol].metin = QString::fromUtf8(yanlis);
            const KolonYazimi y = yaz(sutun, k);
            EXPECT_EQ(y.tur, KolonYazimi::Hata) << yanlis;
            EXPECT_TRUE(y.mesaj.startsWith(alan + QStringLiteral(" alanına geçerli bir tarih giriniz"))) << yanlis;
        }
        // Stored texts that are no date show an empty box.
        for (const db::Value& s : {db::Value(QStringLiteral("20261305")), db::Value(QStringLiteral("20270229")),
                                   db::Value(QStringLiteral("abc")), db::Value()}) {
            OgrenciKaydi g;
            goster(sutun, s, g);
            EXPECT_EQ(g.metin(kontrol), QString()) << s.asString().toStdString();
        }
    }
}

// An address lies in one column but is typed in two or three boxes. Each box owns a fixed slot of
// 30 characters, so the stored text can be split again without any separator.
TEST_F(GenelKolonlariTest, AdreslerOtuzluSatirlaraPaketlenir)
{
    struct Adres {
        QString sutun;
        QStringList kutular;
    };
    // The student's own address has two lines, the others have three. The order of the boxes is
    // the order of the slots.
    std::vector<Adres> adresler = {
        {"Ogr_Adres", {"txtOgr_Adres(0)", "txtOgr_Adres(1)"}},
        {"Ogr_Veli_Is_Adresi", {dizi("txtVeli_Bilgisi", 2), dizi("txtVeli_Bilgisi", 3), dizi("txtVeli_Bilgisi", 4)}},
        {"Ogr_Veli_Ev_Adresi", {dizi("txtVeli_Bilgisi", 10), dizi("txtVeli_Bilgisi", 11), dizi("txtVeli_Bilgisi", 12)}},
    };
    // The parents' home address uses boxes 9 to 11, one lower than the guardian's 10 to 12, so the
    // indexes cannot be carried over from one to the other.
    for (const char* kutu : {"txtBaba_Bilgisi", "txtAnne_Bilgisi"}) {
        const QString o = QLatin1String(kutu) == u"txtBaba_Bilgisi" ? QStringLiteral("Ogr_Baba_") : QStringLiteral("Ogr_Anne_");
        adresler.push_back({o + "Is_Adresi", {dizi(kutu, 2), dizi(kutu, 3), dizi(kutu, 4)}});
        adresler.push_back({o + "Ev_Adresi", {dizi(kutu, 9), dizi(kutu, 10), dizi(kutu, 11)}});
    }
    // The 30th character is a space: the slot holds "Mustafa Kemal Mahallesi 2134. " and the box
    // shows it without the blank, 29 characters long. "Sokak" is dropped and does not run over
    // into the next line.
    const QString uzun = QStringLiteral("Mustafa Kemal Mahallesi 2134. Sokak");  // 35 characters
    for (const Adres& a : adresler) {
        SCOPED_TRACE(a.sutun.toStdString());
        // Compared as a list, so the order counts too; swapped boxes would swap the lines of the
        // address.
        ASSERT_EQ(kolon(a.sutun).kontroller, a.kutular);
        const qsizetype n = a.kutular.size();
        struct Durum {
            QStringList yazilan, gosterilen;
        };
        // Written for three lines and shortened to n below. The empty middle line of the first
        // case checks that its slot is kept, otherwise the third line would move up. The blanks
        // before "Kat 3" are stored and only the show removes them.
        std::vector<Durum> durumlar = {
            {{QStringLiteral("Atatürk Cad. No 5"), QString(), QStringLiteral("Çankaya")},
             {QStringLiteral("Atatürk Cad. No 5"), QString(), QStringLiteral("Çankaya")}},
            {{uzun, QStringLiteral("  Kat 3"), QString()}, {uzun.left(30).trimmed(), QStringLiteral("Kat 3"), QString()}},
            {{QString(), QString(), QString()}, {QString(), QString(), QString()}},
        };
        for (Durum& d : durumlar) {
            // For the two-line address the third entry is dropped from both lists, so typed and
            // expected lines still match box by box.
            d.yazilan = d.yazilan.mid(0, n);
            d.gosterilen = d.gosterilen.mid(0, n);
            OgrenciKaydi k;
            for (qsizetype i = 0; i < n; ++i) k[a.kutular.at(i)].metin = d.yazilan.at(i);
            const KolonYazimi y = yaz(a.sutun, k);
            ASSERT_EQ(y.tur, KolonYazimi::Yaz);
            const db::Value s = sakla(a.sutun, y.deger);
            EXPECT_EQ(s.asString().size(), 30 * n);  // exactly 60 or 90, also when empty
            // Line i begins at character 30 * i. With its last argument true, leftJustified pads a
            // short line and also cuts a long one, which is the rule the packing must follow.
            for (qsizetype i = 0; i < n; ++i)
                EXPECT_EQ(s.asString().mid(30 * i, 30), d.yazilan.at(i).leftJustified(30, u' ', true));
            OgrenciKaydi g;
            goster(a.sutun, s, g);
            for (qsizetype i = 0; i < n; ++i) EXPECT_EQ(g.metin(a.kutular.at(i)), d.gosterilen.at(i));
        }
        // A 40-character address written elsewhere, whole, shows broken at
        // its words into the lines, no word cut at the 30th character; Null
        // shows empty lines.
        const QString kirk = QStringLiteral("Cumhuriyet Meydanı Gazi Bulvarı No:12345");
        // The first three words with their spaces take 23 characters and "Bulvarı" covers 25 to
        // 31, so a plain cut at 30 would split it. It moves whole to the second line, which then
        // has 16 characters. The size check keeps the sample at this length if its text is edited.
        ASSERT_EQ(kirk.size(), 40);
        OgrenciKaydi g;
        goster(a.sutun, db::Value(kirk), g);
        EXPECT_EQ(g.metin(a.kutular.at(0)), QStringLiteral("Cumhuriyet Meydanı Gazi"));
        EXPECT_EQ(g.metin(a.kutular.at(1)), QStringLiteral("Bulvarı No:12345"));
        // Only the three-line addresses have a third box; two lines are enough for the text, so it
        // stays empty.
        if (n == 3) {
            EXPECT_EQ(g.metin(a.kutular.at(2)), QString());
        }
        // Uses the record filled just above, so the empty boxes prove that Null clears earlier
        // lines.
        goster(a.sutun, db::Value(), g);
        for (const QString& kutu : a.kutular) EXPECT_EQ(g.metin(kutu), QString());
    }
}

// Checks the packing and splitting functions directly, without the database, at the lengths where
// they change their behaviour.
TEST(AdresPaketi, UzunSatirKesilirFazlasiGosterilmez)
{
    // Two lines always make 60 characters: one letter and 29 blanks in the first slot, 30 blanks
    // in the second.
    EXPECT_EQ(AdresPaketle({QStringLiteral("a"), QString()}), QStringLiteral("a") + QString(59, u' '));
    // 17, 0 and 6 characters
    const QString p = AdresPaketle({QString(17, u'x'), QString(), QStringLiteral("Merkez")});
    // Each slot adds up to 30: 17 + 13, 0 + 30 and 6 + 24, together 90.
    EXPECT_EQ(p, QString(17, u'x') + QString(13, u' ') + QString(30, u' ') + QStringLiteral("Merkez") + QString(24, u' '));
    // a 45-character text, and one longer than the lines
    EXPECT_EQ(AdresAc(QString(30, u'a') + QString(15, u'b'), 3),
              (QStringList{QString(30, u'a'), QString(15, u'b'), QString()}));
    // Three lines hold 90 characters, so the five letters after them are left out rather than put
    // into an extra line.
    EXPECT_EQ(AdresAc(QString(90, u'a') + QStringLiteral("fazla"), 3).join(QString()), QString(90, u'a'));
    // The result has as many entries as lines were asked for, even for an empty text, so a caller
    // can read each line by its index.
    EXPECT_EQ(AdresAc(QString(), 2), (QStringList{QString(), QString()}));
    EXPECT_EQ(AdresAc(QStringLiteral("Kısa Sokak 3"), 2), (QStringList{QStringLiteral("Kısa Sokak 3"), QString()}));
}

// Boarding and school numbers: digits only, a Long.
TEST_F(GenelKolonlariTest, NumaralarYalnizRakamAlir)
{
    // saklanan is compared only when gecerli is true; the refused cases carry 0 as a filler.
    struct Durum {
        QString sutun, kontrol, yazilan;
        bool gecerli;
        qint64 saklanan;
    };
    // Blanks around the number and leading zeros are accepted, so " 00123 " gives 123, while a
    // blank inside is refused. "3000000000" has only digits but exceeds 2147483647, the largest
    // 32-bit signed number. The last case is a digit in Unicode but not one of 0 to 9. An empty
    // school number counts as 0.
    const std::vector<Durum> durumlar = {
        {"Ogr_Konaklik_No", "txtKonaklik_No", "123", true, 123},
        {"Ogr_Konaklik_No", "txtKonaklik_No", " 00123 ", true, 123},
        {"Ogr_Konaklik_No", "txtKonaklik_No", "-4", false, 0},
        {"Ogr_Konaklik_No", "txtKonaklik_No", "12a", false, 0},
        {"Ogr_Konaklik_No", "txtKonaklik_No", "1.5", false, 0},
        {"Ogr_Konaklik_No", "txtKonaklik_No", "3000000000", false, 0},
        {"Ogr_Numarasi", "txtOkul_No", "845", true, 845},
        {"Ogr_Numarasi", "txtOkul_No", "", true, 0},
        {"Ogr_Numarasi", "txtOkul_No", "8 45", false, 0},
        {"Ogr_Numarasi", "txtOkul_No", "٣", false, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE((d.sutun + " '" + d.yazilan + "'").toStdString());
        OgrenciKaydi k;
        k[d.kontrol].metin = d.yazilan;
        const KolonYazimi y = yaz(d.sutun, k);
        if (d.gecerli) {
            ASSERT_EQ(y.tur, KolonYazimi::Yaz);
            EXPECT_EQ(y.deger.asInt(), d.saklanan);
        } else {
            ASSERT_EQ(y.tur, KolonYazimi::Hata);
            // The message must name the box at fault, because both numbers follow the same rule
            // and the user has to know which one to correct.
            EXPECT_TRUE(y.mesaj.contains(d.sutun == u"Ogr_Numarasi" ? QStringLiteral("Okul Numarası")
                                                                       : QStringLiteral("Konaklik Numarası")));
        }
    }
    // The show fills the boxes and the renaming panel's previous values; a
    // Null school number leaves the previous value alone.
    OgrenciKaydi g;
    // Set before the Null is shown, so the check below can tell an untouched previous value from a
    // cleared one.
    g[QStringLiteral("E_Ogr_Numara")].metin = QStringLiteral("önceki");
    goster(QStringLiteral("Ogr_Konaklik_No"), db::Value(qint64(123)), g);
    goster(QStringLiteral("Ogr_Numarasi"), db::Value(), g);
    EXPECT_EQ(g.metin(QStringLiteral("txtKonaklik_No")), QStringLiteral("123"));
    EXPECT_EQ(g.metin(QStringLiteral("E_Ogr_Konaklik_No")), QStringLiteral("123"));
    EXPECT_EQ(g.metin(QStringLiteral("txtOkul_No")), QString());
    EXPECT_EQ(g.metin(QStringLiteral("E_Ogr_Numara")), QStringLiteral("önceki"));
    // The same record again, now with a number: both the box and the previous value must change,
    // which shows that only Null spares the latter.
    goster(QStringLiteral("Ogr_Numarasi"), db::Value(qint64(845)), g);
    EXPECT_EQ(g.metin(QStringLiteral("E_Ogr_Numara")), QStringLiteral("845"));
    EXPECT_EQ(g.metin(QStringLiteral("txtOkul_No")), QStringLiteral("845"));
}

// Pick-only lists storing their position: the chosen position is stored;
// with none chosen nothing is written; a stored position the list does not
// have leaves the selection the clearing made.
TEST_F(GenelKolonlariTest, ListeKonumlari)
{
    // secilenMetin ties the position to an item, so a reordered list fails even though the numbers
    // still agree. sayi tells whether the column stores a number or its digits as text.
    struct Liste {
        QString sutun, kontrol;
        int secilen;
        QString secilenMetin;
        bool sayi;
    };
    // Positions count from 0, so blood group 8 is the ninth item. Since the rows store positions,
    // moving an item in one of these lists would change the meaning of rows already saved.
    const std::vector<Liste> listeler = {
        {"Ogr_Turu", "Cmb_OgrenciTuru", 2, "Burslu", false},
        {"Ogr_Nakildurumu", "w_ogr_nakildurumu", 6, "Mezun", false},
        {"Ogr_Nufus_Dini", "w_ogr_nufus_Dini", 2, "Hristiyan", false},
        {"Ogr_Nufus_Kan_grubu", "w_ogr_nufus_kangrubu", 8, "0 (Rh-)", false},
        {"Ogr_BabaMaddiDurum", "cmbMaddiDurum", 3, "Kötü", true},
    };
    for (const Liste& l : listeler) {
        SCOPED_TRACE(l.sutun.toStdString());
        OgrenciKaydi k;
        FormYukle(k, yil_);
        // The last valid position is one less than this, so the size itself is the smallest number
        // the list cannot show.
        const qsizetype ogeSayisi = k.kontrol(l.kontrol).ogeler.size();
        k[l.kontrol].sec(l.secilen);
        EXPECT_EQ(k.metin(l.kontrol), l.secilenMetin);
        const KolonYazimi y = yaz(l.sutun, k);
        ASSERT_EQ(y.tur, KolonYazimi::Yaz);
        // asInt reads the digits of a text as well, so the kind of the value needs a check of its
        // own.
        EXPECT_EQ(y.deger.isNumber(), l.sayi);
        const db::Value s = sakla(l.sutun, y.deger);
        EXPECT_EQ(s.asInt(), l.secilen);

        OgrenciKaydi g;
        FormYukle(g, yil_);
        goster(l.sutun, s, g);
        EXPECT_EQ(g.kontrol(l.kontrol).konum, l.secilen);
        EXPECT_EQ(g.metin(l.kontrol), l.secilenMetin);

        // With position -1 the result is Dokunma, not a stored -1, so a value the list could not
        // show survives the next save.
        k[l.kontrol].sec(-1);
        EXPECT_EQ(yaz(l.sutun, k).tur, KolonYazimi::Dokunma);

        // The size of the list, Null, a text and a negative number are
        // values the list cannot show.
        for (const db::Value& kotu : {db::Value(QString::number(ogeSayisi)), db::Value(), db::Value("x"),
                                      db::Value("-1"), db::Value(" ")}) {
            OgrenciKaydi c;
            FormYukle(c, yil_);
            // Position 1 is neither the first item nor "none", so a show that fell back to 0 or to
            // -1 would be noticed. The stored text "-1" in particular must not be taken as "select
            // nothing".
            c[l.kontrol].sec(1);
            goster(l.sutun, kotu, c);
            EXPECT_EQ(c.kontrol(l.kontrol).konum, 1) << kotu.asString().toStdString();
        }
        // A list without items selects nothing, so the save leaves the column.
        OgrenciKaydi bos;
        // This record never went through FormYukle, so its list is empty. Even a valid stored
        // position cannot be selected there.
        goster(l.sutun, s, bos);
        EXPECT_EQ(bos.kontrol(l.kontrol).konum, -1);
        EXPECT_EQ(yaz(l.sutun, bos).tur, KolonYazimi::Dokunma);
    }
}

// This list stores the text of the item instead of its position. Unlike the position lists, having
// none chosen is a value of its own here: it is written as an empty text and shown as no
// selection.
TEST_F(GenelKolonlariTest, VerilisNedeniTamEslesmeyleSecilir)
{
    const QString s = QStringLiteral("Ogr_Nufus_Verilis_Nedeni"), c = QStringLiteral("txtVerilisNedeni");
    OgrenciKaydi k;
    FormYukle(k, yil_);
    EXPECT_EQ(k.kontrol(c).konum, -1);
    EXPECT_EQ(yaz(s, k).deger.asString(), QString());  // none chosen: an empty text
    k[c].sec(1);
    EXPECT_EQ(sakla(s, yaz(s, k).deger).asString(), QStringLiteral("YENİLEME"));

    // onceki is the selection before the show and konum the one expected after it; equal numbers
    // mean the show had to leave the list alone.
    struct Durum {
        db::Value saklanan;
        int onceki, konum;
    };
    const std::vector<Durum> durumlar = {
        {QStringLiteral("KAYIP"), -1, 2},  {QStringLiteral("kayıp"), -1, 2},  {QStringLiteral(" Doğum "), 1, 0},
        {QStringLiteral("KAY"), 1, 1},     // the beginning of an item is not that item
        {QStringLiteral("ÇALINTI"), 0, 0}, {QString(), 2, -1},                {db::Value(), 2, -1},
    };
    for (const Durum& d : durumlar) {
        OgrenciKaydi g;
        FormYukle(g, yil_);
        g[c].sec(d.onceki);
        goster(s, d.saklanan, g);
        EXPECT_EQ(g.kontrol(c).konum, d.konum) << d.saklanan.asString().toStdString();
    }
}

// The list has two positions stored as letters: 0 as E and 1 as H.
TEST_F(GenelKolonlariTest, SagBilgisiEvetHayirHarfiyle)
{
    for (const auto& [sutun, kontrol] :
         {std::pair{"Ogr_Anne_Sag", "cmbAnneSag"}, std::pair{"Ogr_Baba_Sag", "cmbBabaSag"}}) {
        SCOPED_TRACE(sutun);
        const QString s = QLatin1String(sutun), c = QLatin1String(kontrol);
        OgrenciKaydi k;
        FormYukle(k, yil_);
        // Nothing is selected by hand here: a freshly loaded form already stands on the first
        // entry, so saving it stores E.
        EXPECT_EQ(sakla(s, yaz(s, k).deger).asString(), QStringLiteral("E"));
        k[c].sec(1);
        EXPECT_EQ(sakla(s, yaz(s, k).deger).asString(), QStringLiteral("H"));
        k[c].sec(-1);
        EXPECT_EQ(yaz(s, k).tur, KolonYazimi::Dokunma);

        // Blanks around the letter are ignored, but its case is not: "h" is left alone, whereas
        // the gender and marital status letters below are read in either case.
        const std::vector<std::pair<db::Value, int>> durumlar = {
            {QStringLiteral("H"), 1}, {QStringLiteral(" H "), 1}, {QStringLiteral("E"), 0},
            // not a letter the list stands for: the selection stays
            {QStringLiteral("h"), -1}, {QString(), -1}, {db::Value(), -1}, {QStringLiteral("X"), -1}};
        for (const auto& [d, konum] : durumlar) {
            OgrenciKaydi g;
            FormYukle(g, yil_);
            // The loaded list stands on 0, which would look the same as a shown E, so the
            // selection is removed first.
            g[c].sec(-1);
            goster(s, d, g);
            EXPECT_EQ(g.kontrol(c).konum, konum) << d.asString().toStdString();
        }
    }
}

// Two option buttons share one column, and the marked one decides the letter. With neither marked
// the column is not written.
TEST_F(GenelKolonlariTest, CinsiyetVeMedeniHalSecenekHarfleri)
{
    struct Secenek {
        QString sutun, a, harfA, b, harfB;
    };
    // The letter E belongs to the first button of one column and to the second of the other, so
    // the letters have to be read column by column.
    for (const Secenek& o :
         {Secenek{"Ogr_Nufus_Cinsiyet", "w_ogr_nufus_cinsiyete", "E", "w_ogr_nufus_cinsiyetk", "K"},
          Secenek{"Ogr_Nufus_Medeni_Hali", "w_ogr_nufus_medeni_halib", "B", "w_ogr_nufus_medeni_halie", "E"}}) {
        SCOPED_TRACE(o.sutun.toStdString());
        EXPECT_EQ(kolon(o.sutun).kontroller, (QStringList{o.a, o.b}));
        OgrenciKaydi k;
        k[o.a].isaret = true;
        EXPECT_EQ(sakla(o.sutun, yaz(o.sutun, k).deger).asString(), o.harfA);
        // The first button is released before the second is marked, as the record itself does not
        // do this for the test; otherwise the result would depend on which button the write rule
        // asks first.
        k[o.a].isaret = false;
        k[o.b].isaret = true;
        EXPECT_EQ(sakla(o.sutun, yaz(o.sutun, k).deger).asString(), o.harfB);
        k[o.b].isaret = false;
        EXPECT_EQ(yaz(o.sutun, k).tur, KolonYazimi::Dokunma);

        // value shown → (a, b); Null and other letters leave the buttons
        const std::vector<std::tuple<db::Value, bool, bool>> durumlar = {
            {o.harfA, true, false},           {o.harfA.toLower(), true, false}, {o.harfB, false, true},
            {" " + o.harfB.toLower(), false, true}, {db::Value(), false, false},     {QStringLiteral("X"), false, false},
            {QString(), false, false}};
        for (const auto& [d, a, b] : durumlar) {
            OgrenciKaydi g;  // neither chosen before the show
            goster(o.sutun, d, g);
            EXPECT_EQ(g.kontrol(o.a).isaret, a) << d.asString().toStdString();
            EXPECT_EQ(g.kontrol(o.b).isaret, b) << d.asString().toStdString();
        }
    }
}

// The box has three states but a save stores only "0" or "1": the greyed state 2 is written as
// "1". The show still understands a stored "2" and greys the box.
TEST_F(GenelKolonlariTest, YemekVeServisUcDurumlu)
{
    for (const auto& [sutun, kontrol] : {std::pair{"Ogr_Yemek", "w_ogr_yemek"}, std::pair{"Ogr_Servis", "w_ogr_servis"}}) {
        SCOPED_TRACE(sutun);
        const QString s = QLatin1String(sutun), c = QLatin1String(kontrol);
        // check state → stored
        for (const auto& [durum, saklanan] : {std::pair{0, "0"}, std::pair{1, "1"}, std::pair{2, "1"}}) {
            OgrenciKaydi k;
            OnayDurumuKoy(k[c], durum);
            EXPECT_EQ(sakla(s, yaz(s, k).deger).asString(), QLatin1String(saklanan));
        }
        // stored → check state; an empty or unreadable value leaves the box
        const std::vector<std::pair<db::Value, int>> durumlar = {
            {QStringLiteral("1"), 1}, {QStringLiteral("0"), 0}, {QStringLiteral("2"), 2},
            {db::Value(), 1},         {QString(), 1},           {QStringLiteral("5"), 1}, {QStringLiteral("x"), 1}};
        for (const auto& [d, durum] : durumlar) {
            OgrenciKaydi g;
            // The box starts ticked, so the cases that expect 1 for Null, an empty text, "5" or
            // "x" show that it was left as it was.
            OnayDurumuKoy(g[c], 1);
            goster(s, d, g);
            EXPECT_EQ(OnayDurumu(g.kontrol(c)), durum) << d.asString().toStdString();
        }
    }
    // a greyed box differs from a ticked one, so the save sees the change
    KontrolDegeri gri, isaretli;
    OnayDurumuKoy(gri, 2);
    OnayDurumuKoy(isaretli, 1);
    EXPECT_FALSE(AyniDeger(gri, isaretli));
    // A greyed box still counts as marked, which agrees with its being stored as "1".
    EXPECT_TRUE(gri.isaret);
}

// The entries of these lists carry a number of their own, and that number is stored, not the
// position. The department box feeds two columns, its number and its name.
TEST_F(GenelKolonlariTest, BolumVeAlanOgeNumarasiyla)
{
    OgrenciKaydi k;
    KontrolDegeri& bolum = k[QStringLiteral("w_ogr_bolumu")];
    // This entry is added without a number, which makes it the way to choose no department: it
    // stores 0 and an empty name.
    bolum.ogeEkle(QString());
    bolum.ogeEkle(QStringLiteral("Bilişim Teknolojileri"), 3);
    bolum.ogeEkle(QStringLiteral("Elektrik"), 7);
    KontrolDegeri& alan = k[QStringLiteral("w_ogr_alani")];
    alan.ogeEkle(QString());
    alan.ogeEkle(QStringLiteral("Yazılım"), 12);
    bolum.sec(1);
    alan.sec(1);
    // The selected entry is at position 1 but 3 is stored, the number given when it was added; for
    // the field list below, position 1 gives 12 in the same way.
    EXPECT_EQ(sakla("Ogr_BolumNo", yaz("Ogr_BolumNo", k).deger).asInt(), 3);
    EXPECT_EQ(sakla("Ogr_Bolumu", yaz("Ogr_Bolumu", k).deger).asString(), QStringLiteral("Bilişim Teknolojileri"));
    EXPECT_EQ(sakla("Ogr_AlanNo", yaz("Ogr_AlanNo", k).deger).asInt(), 12);
    // the empty entry stores 0 and an empty name
    k[QStringLiteral("w_ogr_bolumu")].sec(0);
    k[QStringLiteral("w_ogr_alani")].sec(0);
    EXPECT_EQ(yaz("Ogr_BolumNo", k).deger.asInt(), 0);
    EXPECT_EQ(yaz("Ogr_Bolumu", k).deger.asString(), QString());
    EXPECT_EQ(yaz("Ogr_AlanNo", k).deger.asInt(), 0);
    // A text "0" would pass asInt too, so this makes sure the empty entry stores a real number.
    EXPECT_TRUE(yaz("Ogr_AlanNo", k).deger.isNumber());
    // no entry selected: the stored numbers and name stay
    k[QStringLiteral("w_ogr_bolumu")].sec(-1);
    k[QStringLiteral("w_ogr_alani")].sec(-1);
    for (const char* s : {"Ogr_BolumNo", "Ogr_Bolumu", "Ogr_AlanNo"})
        EXPECT_EQ(yaz(QLatin1String(s), k).tur, KolonYazimi::Dokunma) << s;

    // The show keeps the numbers for the boarding show; the name is not read.
    OgrenciKaydi g;
    // The show fills only kayitliBolumNo and kayitliAlanNo in the record here; Null becomes 0
    // there.
    goster("Ogr_BolumNo", db::Value(qint64(7)), g);
    goster("Ogr_AlanNo", db::Value(), g);
    EXPECT_EQ(g.kayitliBolumNo, 7);
    EXPECT_EQ(g.kayitliAlanNo, 0);
    // The column has a write rule but no show rule, so it must also be missing from the show
    // order. A walk over that list would otherwise call an empty function.
    EXPECT_FALSE(bool(kolon("Ogr_Bolumu").goster));
    EXPECT_FALSE(GenelKolonlari().gosterim.contains(QStringLiteral("Ogr_Bolumu")));
}

// The identity number beside the boarding number and the registry tab's
// identity number are two columns; each belongs to its own box only.
TEST_F(GenelKolonlariTest, IkiKimlikNumarasiAyriKalir)
{
    // The two column names differ by a single underscore, which makes them easy to mix up when the
    // table is edited.
    EXPECT_EQ(kolon("Ogr_Mernis_No").kontroller, QStringList{QStringLiteral("txttckimlikno")});
    EXPECT_EQ(kolon("Ogr_MernisNo").kontroller, QStringList{QStringLiteral("txtNufus(16)")});
    for (const KolonTanimi& k : GenelKolonlari().kolonlar) {
        if (k.sutun == u"Ogr_Mernis_No" || k.sutun == u"Ogr_MernisNo") continue;
        EXPECT_FALSE(k.kontroller.contains(QStringLiteral("txttckimlikno"))) << k.sutun.toStdString();
        EXPECT_FALSE(k.kontroller.contains(QStringLiteral("txtNufus(16)"))) << k.sutun.toStdString();
    }
    // Only one of the two numbers is set. If a show used the wrong column or a later step copied
    // the number, the registry box would not stay empty.
    Satir s;
    s.koy(QStringLiteral("Ogr_Konaklik_No"), qint64(5));
    s.koy(QStringLiteral("Ogr_Mernis_No"), QStringLiteral("11111111110"));
    s.koy(QStringLiteral("Ogr_MernisNo"), db::Value());
    OgrenciKaydi g;
    // The whole show is run rather than the two columns alone, so the check covers the other steps
    // as well.
    gosterimiYurut(s, g);
    EXPECT_EQ(g.metin(QStringLiteral("txttckimlikno")), QStringLiteral("11111111110"));
    EXPECT_EQ(g.metin(QStringLiteral("txtNufus(16)")), QString());
}

// Save order: the four column groups one after another, 101 columns, each
// once, each a column of the year file's general row.
TEST_F(GenelKolonlariTest, KayitSirasiVeSutunlar)
{
    const KolonTablosu& t = GenelKolonlari();
    EXPECT_EQ(t.tablo, QStringLiteral("OgrenciGenel"));
    EXPECT_EQ(t.anahtar, QStringLiteral("Ogr_Konaklik_No"));
    ASSERT_EQ(t.kolonlar.size(), 21u + 25u + 21u + 34u);
    // Collects the names in table order for the position checks at the end.
    QStringList sira;
    QSet<QString> gorulen;
    for (const KolonTanimi& k : t.kolonlar) {
        sira << k.sutun;
        // Compared in lower case, so two spellings of one column name count as a duplicate.
        EXPECT_FALSE(gorulen.contains(k.sutun.toLower())) << k.sutun.toStdString();
        gorulen.insert(k.sutun.toLower());
        EXPECT_TRUE(bool(k.yaz)) << k.sutun.toStdString();
        EXPECT_FALSE(k.kontroller.isEmpty()) << k.sutun.toStdString();
        // The query needs no rows to be useful: a name that is not a column of the table makes it
        // throw.
        EXPECT_NO_THROW(yil_.scalar(QStringLiteral("SELECT %1 FROM OgrenciGenel").arg(k.sutun)))
            << k.sutun.toStdString();
    }
    // The positions checked are the borders of the groups: 0 to 20, 21 to 45, 46 to 66 and 67 to
    // 100. A column added or moved shifts those after it, so the group sizes above and these
    // numbers have to change together.
    EXPECT_EQ(sira.indexOf("Ogr_Konaklik_No"), 0);
    EXPECT_EQ(sira.indexOf("Ogr_Turu"), 5);
    EXPECT_EQ(sira.indexOf("Ogr_Adres_PostaKodu"), 20);
    EXPECT_EQ(sira.indexOf("Ogr_Veli_Soyadi"), 21);
    EXPECT_EQ(sira.indexOf("Ogr_Gittigi_OkuldakiNo"), 45);
    EXPECT_EQ(sira.indexOf("Ogr_Nufus_Cuzdan_Seri_No"), 46);
    EXPECT_EQ(sira.indexOf("Ogr_MernisNo"), 66);
    EXPECT_EQ(sira.indexOf("Ogr_Baba_Adi"), 67);
    EXPECT_EQ(sira.indexOf("Ogr_Anne_MernisNo"), 90);
    EXPECT_EQ(sira.indexOf("Ogr_Yemek"), 91);
    EXPECT_EQ(sira.last(), QStringLiteral("Ogr_BabaMaddiDurum"));
}

// Checks the show order in both directions, every step against the table and every showable column
// against the steps, and then the order itself. It differs from the save order: the guardian's
// first name is shown before the surname, for example, while the save has them the other way
// round.
TEST(GenelKolonlari, GosterimSirasi)
{
    const KolonTablosu& t = GenelKolonlari();
    // every step is a column with a show or a named step; every column the
    // show reads is read once
    QSet<QString> gorulen;
    for (const QString& adim : t.gosterim) {
        EXPECT_FALSE(gorulen.contains(adim)) << adim.toStdString();
        gorulen.insert(adim);
        if (t.adimlar.contains(adim)) continue;
        const KolonTanimi* k = t.kolon(adim);
        // This must stop the test rather than only report, because the pointer is used on the next
        // line.
        ASSERT_TRUE(k) << adim.toStdString();
        EXPECT_TRUE(bool(k->goster)) << adim.toStdString();
    }
    // The reverse direction: a column that has a show rule but is missing from the list would
    // never reach its box.
    for (const KolonTanimi& k : t.kolonlar)
        if (k.goster) {
            EXPECT_TRUE(t.gosterim.contains(k.sutun)) << k.sutun.toStdString();
        }

    const QStringList& g = t.gosterim;
    // The named steps stand among the columns, so their place is part of the order as well: the
    // picker's number comes after the boarding number, and each previous name directly after its
    // column.
    EXPECT_EQ(g.mid(0, 10), (QStringList{"Ogr_Numarasi", "Ogr_Konaklik_No", "fotograf", "SecilenKonaklikNo", "Ogr_Soyadi",
                                         "Ogr_Mernis_No", "E_Ogr_Soyad", "Ogr_Adi", "E_Ogr_ad", "Ogr_Turu"}));
    EXPECT_EQ(g.mid(10, 11), (QStringList{"Ogr_Sinif", "Ogr_Adres_PostaKodu", "Ogr_Secmeli_Ders", "Ogr_YabanciDil",
                                          "Ogr_Kayit_Tarih", "Ogr_Nakildurumu", "Ogr_Adres", "Ogr_Semt", "Ogr_Il",
                                          "Ogr_Telefon", "Ogr_CepTelefon"}));
    EXPECT_EQ(g.indexOf("Ogr_Veli_Adi") + 1, g.indexOf("Ogr_Veli_Soyadi"));
    EXPECT_EQ(g.indexOf("Ogr_Gittigi_OkuldakiNo") + 1, g.indexOf("Ogr_Nufus_Cinsiyet"));
    // The club is saved with the first group but shown between the registry block and the father's
    // boxes, so its neighbours on both sides are checked.
    EXPECT_EQ(g.indexOf("Ogr_MernisNo") + 1, g.indexOf("Ogr_Egitsel_Kol"));
    EXPECT_EQ(g.indexOf("Ogr_Egitsel_Kol") + 1, g.indexOf("Ogr_Baba_Adi"));
    // Takes everything after the mother's identity number, so a step added at the end fails here
    // too.
    EXPECT_EQ(g.mid(g.indexOf("Ogr_Anne_MernisNo") + 1),
              (QStringList{"Ogr_Anne_Sag", "Ogr_Baba_Sag", "Ogr_BabaMaddiDurum", "Ogr_BolumNo", "Ogr_AlanNo", "Ogr_Yemek",
                           "Ogr_Servis", "Ogr_Dusunceler", "Basari_Don_1", "Basari_Don_2", "OdulCeza_Don_1",
                           "OdulCeza_Don_2"}));
    // the registry block: gender, boxes 0-4, marital, religion, blood group,
    // 5, 6, nationality, 8-12, reason, 14-16
    const qsizetype n = g.indexOf("Ogr_Nufus_Cinsiyet");
    EXPECT_EQ(g.mid(n, 21),
              (QStringList{"Ogr_Nufus_Cinsiyet", "Ogr_Nufus_Cuzdan_Seri_No", "Ogr_Nufus_Baba_Adi", "Ogr_Nufus_Ana_Adi",
                           "Ogr_Nufus_Dogum_Yeri", "Ogr_Nufus_Dogum_Tarih", "Ogr_Nufus_Medeni_Hali", "Ogr_Nufus_Dini",
                           "Ogr_Nufus_Kan_grubu", "Ogr_Nufus_Ili", "Ogr_Nufus_Ilce", "Ogr_Nufus_Uyrugu",
                           "Ogr_Nufus_Mahalle_Koy", "Ogr_Nufus_Cilt", "Ogr_Nufus_Aile_Sira_No", "Ogr_Nufus_Sira_No",
                           "Ogr_Nufus_Verildigi_Nufus", "Ogr_Nufus_Verilis_Nedeni", "Ogr_Nufus_Kayit_No",
                           "Ogr_Nufus_Veris_Tarihi", "Ogr_MernisNo"}));
}

// The named steps: the renaming panel's previous names, the picker's number
// and the photo buttons of a student without a photo file.
TEST_F(GenelKolonlariTest, AdimlarAdlariNumarayiVeFotografDugmeleriniKoyar)
{
    // Differs from the row's number, so the 123 expected below can only come from the step.
    core::oturum().SecilenKonaklikNo = 9;
    Satir s;
    s.koy(QStringLiteral("Ogr_Konaklik_No"), qint64(123));
    s.koy(QStringLiteral("Ogr_Numarasi"), qint64(845));
    // The blanks check that the previous surname is trimmed just like the surname box. Otherwise
    // the two would differ although nobody had renamed the student.
    s.koy(QStringLiteral("Ogr_Soyadi"), QStringLiteral(" Çelik "));
    s.koy(QStringLiteral("Ogr_Adi"), QStringLiteral("İpek"));
    OgrenciKaydi g;
    // Lists first, then clearing, so the show begins from a cleared form whose lists have their
    // items. The values expected for Null columns at the end are the ones this leaves behind.
    FormYukle(g, yil_);
    KayitTemizle(g);
    // Marked after the clearing, since KayitTemizle might otherwise decide its state; the row has
    // no gender, so the mark must still be there after the show.
    g[QStringLiteral("w_ogr_nufus_cinsiyete")].isaret = true;
    // Both flags are set to the opposite of what is expected, so each check proves that the photo
    // step has set them.
    g.fotografDugmeleriGorunur = false;
    g.fotografYeni = true;
    gosterimiYurut(s, g);
    EXPECT_EQ(core::oturum().SecilenKonaklikNo, 123);
    EXPECT_EQ(g.metin(QStringLiteral("E_Ogr_Soyad")), QStringLiteral("Çelik"));
    EXPECT_EQ(g.metin(QStringLiteral("w_ogr_soyadi")), QStringLiteral("Çelik"));
    EXPECT_EQ(g.metin(QStringLiteral("E_Ogr_ad")), QStringLiteral("İpek"));
    EXPECT_EQ(g.metin(QStringLiteral("E_Ogr_Numara")), QStringLiteral("845"));
    EXPECT_TRUE(g.fotograf.isNull());
    EXPECT_TRUE(g.fotografDugmeleriGorunur);
    EXPECT_FALSE(g.fotografYeni);
    // Null columns of the row leave the lists and options as cleared.
    EXPECT_EQ(g.kontrol(QStringLiteral("Cmb_OgrenciTuru")).konum, 0);
    EXPECT_TRUE(g.kontrol(QStringLiteral("w_ogr_nufus_cinsiyete")).isaret);
    EXPECT_EQ(g.kontrol(QStringLiteral("cmbAnneSag")).konum, 0);
}

}  // namespace
}  // namespace studenttest
