/*
 * Checks how the rows of the student grid are saved into the year's student database. Each test
 * builds rows with satir, wraps them in a request with istek, runs the save and reads the tables,
 * the prompts shown and the log file back. Ticked rows are inserted, or update the row with the
 * same number and name, and a guardian of kind "0" also gets a row in OgrenciDiger. The log is
 * written only after a successful save, in a folder named after the user. The fixture gives each
 * test its own folder, scripted prompter and a scope without key material.
 */
#include "eregister/data/OgrenciKayitYazici.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "import/cozucu/AnahtarMalzemesi.h"
#include "platform/db/Recordset.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

using namespace eregister;

namespace {

using testsupport::kYil;

// Builds a grid row of full width, so that every column can be read even when the test names only
// a few. The keys of diger count columns from 1, while the list counts from 0.
QStringList satir(const char* sec, const QString& tc, const QString& no, const QString& adi, const QString& soyadi,
                  const QString& sinif, const std::map<int, QString>& diger = {})
{
    QStringList s;
    // All the cells must exist before the indexed writes below.
    for (int i = 0; i < ogrenci_sutun::SutunSayisi; ++i) s << QString();
    s[0] = QString::fromUtf8(sec);
    s[2] = tc;
    s[3] = no;
    s[4] = adi;
    s[5] = soyadi;
    s[6] = sinif;
    // Key 12 lands at index 11. A key of 0 or above SutunSayisi would fall outside the list.
    for (const auto& [sutun, deger] : diger) s[sutun - 1] = deger;
    return s;
}

class Yazici : public ::testing::Test {
protected:
    // GoogleTest runs this before the members are destroyed, so the databases are closed while
    // their scratch folder still exists.
    void TearDown() override { db::Engine::closeAll(); }

    OgrenciKayitIstegi istek(const QList<QStringList>& satirlar, const QString& kullanici = QStringLiteral("ali.v"))
    {
        // The date is fixed because it becomes part of the log's section name, "05.03.2026-...".
        return {arac_, kYil, kullanici, QDate(2026, 3, 5), satirlar};
    }
    // Opening also creates the year's file if it is not there yet, so a test can look for absent
    // rows even after a failed save. The result is dereferenced unchecked: the open must succeed.
    db::Database vt() { return *OgrenciVeritabaniAc(arac_, kYil); }
    db::Recordset ogrenci(qint64 no)
    {
        // One number can belong to several students, so the order by first name decides which row
        // comes first.
        return vt().query(QStringLiteral("SELECT * FROM OgrenciMAin WHERE Ogr_Numarasi=? ORDER BY Ogr_Adi"), {no});
    }
    // Fits only the default user name of istek.
    QString gunluk() const { return arac_ + QStringLiteral("/ali.v/OgrUpdate.ini"); }

    testsupport::ScratchDir dir_;
    // Uses dir_ in its initializer, so it must stay declared after it. The folder itself is not
    // made here.
    QString arac_ = dir_.path() + QStringLiteral("/Sadeli");
    sys::ScriptedPrompter p_;
    // Holds p_ as the active prompter. It is declared after p_ and so destroyed before it, which
    // keeps the prompter alive for as long as it is in use.
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    // With no key material in force, protected fields cannot be read during these tests.
    cozucu::MalzemeKapsami malzemeYok_{std::nullopt};
};

}  // namespace

TEST_F(Yazici, EmptyGridDoesNothing)
{
    EXPECT_EQ(OgrenciBilgileriniKaydet(istek({})).durum, OgrenciKayitDurumu::BosIzgara);
    // The empty grid is noticed before any database is opened, so not even the tool folder
    // appears.
    EXPECT_FALSE(QFileInfo::exists(arac_));
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(Yazici, NewStudentsOnlyTickedRowsAndTheLog)
{
    // Three kinds of row: a ticked one with a blank before its number and some over-long cells, an
    // unticked one, and a ticked one without a usable number.
    const QList<QStringList> satirlar = {
        satir("1", "11111111110", " 12", "Çağrı", "O'Neil", "9-A",
              {{8, "İngilizce"}, {9, "Annesi"}, {10, "TC"}, {12, "K"}, {17, "01.09.2010"}, {18, "AB Rh(+)"},
               {21, "05.03.2011"}, {22, "12345678901234"}, {25, "Bekar"}, {26, "Budist"},
               {41, QString(45, u'e')}, {37, "Ayşe"}}),
        satir("0", "22222222220", "13", "Veli", "Kaya", "9-B"),
        satir("1", "", "x", "Boş", "Numara", "9-B", {{18, "AB Rh+"}}),
    };
    const OgrenciKayitSonucu s = OgrenciBilgileriniKaydet(istek(satirlar));
    ASSERT_EQ(s.durum, OgrenciKayitDurumu::Kaydedildi) << s.ayrinti.toStdString();
    // Counts the first and third rows; the unticked one is left out.
    EXPECT_EQ(s.yazilan, 2);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("Öğrenci bilgileri başarıyla kaydedildi."));
    EXPECT_EQ(p_.last().icon, sys::vbInformation);

    db::Recordset r = ogrenci(12);
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["Ogr_Adi"].asString(), QStringLiteral("Çağrı"));
    EXPECT_EQ(r["Ogr_Soyadi"].asString(), QStringLiteral("O'Neil"));
    EXPECT_EQ(r["Ogr_Sinif"].asString(), "9-A");
    EXPECT_EQ(r["Ogr_MernisNo"].asString(), "11111111110");
    EXPECT_EQ(r["Ogr_YabanciDil"].asString(), QStringLiteral("İngilizce"));
    // "Annesi" from column 9 is stored as kind "1".
    EXPECT_EQ(r["Ogr_VeliTuru"].asString(), "1");
    EXPECT_EQ(r["Ogr_Nufus_Cinsiyet"].asString(), "K");
    // Dates turn from day.month.year into year, month and day without separators, so 01.09.2010
    // becomes 20100901.
    EXPECT_EQ(r["Ogr_Nufus_Veris_Tarihi"].asString(), "20100901");
    EXPECT_EQ(r["Ogr_Nufus_Dogum_Tarih"].asString(), "20110305");
    // The blood group is stored as a code. The text must match with its brackets: "AB Rh+" in the
    // third row finds no code and leaves the column null.
    EXPECT_EQ(r["Ogr_Nufus_Kan_grubu"].asString(), "5");
    // The cell has 14 digits and the stored value keeps the first 10. The mother's e-mail is
    // likewise cut from 45 characters to 40.
    EXPECT_EQ(r["Ogr_Nufus_Cilt"].asString(), "1234567890");
    EXPECT_EQ(r["Ogr_Nufus_Medeni_Hali"].asString(), "B");
    EXPECT_EQ(r["Ogr_Nufus_Dini"].asString(), "4");
    EXPECT_EQ(r["Ogr_Anne_Email"].asString(), QString(40, u'e'));
    EXPECT_EQ(r["Ogr_Anne_Adi"].asString(), QStringLiteral("Ayşe"));
    // A column whose cell was empty stays null in a new row.
    EXPECT_TRUE(r["Ogr_Nufus_Ili"].isNull());
    EXPECT_TRUE(r["Ogr_Fld_Crypt"].isNull());
    EXPECT_TRUE(r["ogr_yatili"].isNull());
    EXPECT_TRUE(ogrenci(13).eof());  // unticked: not stored
    r = ogrenci(0);
    ASSERT_FALSE(r.eof());  // no number in the cell: stored under 0
    EXPECT_EQ(r["Ogr_MernisNo"].asString(), "");
    EXPECT_TRUE(r["Ogr_Nufus_Kan_grubu"].isNull());
    EXPECT_TRUE(r["Ogr_VeliTuru"].isNull());
    // Only kind "0" leads to a row here. The first student has kind "1" and the other saved one
    // has none.
    EXPECT_TRUE(vt().query("SELECT * FROM OgrenciDiger").eof());

    ini::IniFile log(gunluk());
    // The whole save goes under one section with one class name. The first student is in 9-A but
    // is logged under 9-B as well.
    const QString bolum = QStringLiteral("05.03.2026-9-B");
    EXPECT_EQ(log.value(bolum, QStringLiteral("11111111110"), "?"), "1");
    // Unticked rows are logged too, with 0 in place of 1.
    EXPECT_EQ(log.value(bolum, QStringLiteral("22222222220"), "?"), "0");
    EXPECT_EQ(log.sections(), QStringList{bolum});
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(gunluk()).constData(), &st), 0);
    // The log holds identity numbers, so the file is readable by its owner only, and its folder
    // has mode 0700. The mask removes the file type bits from st_mode.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(arac_ + "/ali.v").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(Yazici, ExistingRowsKeepWhatTheGridDoesNotHold)
{
    {
        db::Database d = vt();
        // This row gets guardian data that the grid row below leaves empty, so the test can tell
        // kept values from written ones.
        d.execute("INSERT INTO OgrenciMAin (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Ili, Ogr_Veli_Adi, "
                  "Ogr_VeliTuru, Ogr_Veli_Yakinlik, Ogr_Veli_CepTelefon, Ogr_Fld_Crypt) VALUES (?,?,?,?,?,?,?,?,?)",
                  {5, "Ali", "Can", "ESKİŞEHİR", "Eski Veli", "0", "Dayısı", "0555", "RDxyz"});
        // The same name under another number. It must not be taken for student 5.
        d.execute("INSERT INTO OgrenciMAin (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Ili) VALUES (?,?,?,?)",
                  {6, "Ali", "Can", "İZMİR"});
    }
    const QList<QStringList> satirlar = {
        // the same student; column 9 empty, so the stored guardian kind "0" stays and his
        // other-guardian row is written from the stored guardian columns
        satir("1", "3", "5", "Ali", "Can", "10-A", {{28, "Yeni Veli"}}),
        // same number, other first name: a second row
        satir("1", "4", "5", "Veli", "Can", "10-A"),
        // written twice in one save: the second updates the row the first added
        satir("1", "7", "8", "Ece", "Ak", "10-A", {{9, "annesi"}, {28, "V1"}, {33, "111"}}),
        satir("1", "7", "8", "Ece", "Ak", "10-B", {{28, "V2"}}),
    };
    // After the save student 5 has two rows, number 6 is untouched, and number 8 has a single row
    // holding the later class.
    ASSERT_EQ(OgrencileriYaz(istek(satirlar)).durum, OgrenciKayitDurumu::Kaydedildi);
    db::Recordset r = ogrenci(5);
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["Ogr_Adi"].asString(), "Ali");
    EXPECT_EQ(r["Ogr_Nufus_Ili"].asString(), QStringLiteral("ESKİŞEHİR"));
    EXPECT_EQ(r["Ogr_Veli_Adi"].asString(), "Yeni Veli");
    EXPECT_EQ(r["Ogr_Sinif"].asString(), "10-A");
    EXPECT_EQ(r["Ogr_Fld_Crypt"].asString(), "RDxyz");  // a plain row stays as it is
    r.moveNext();
    ASSERT_FALSE(r.eof());
    // Number 5 with first name "Veli" did not match the stored "Ali", so it was added beside it.
    EXPECT_EQ(r["Ogr_Adi"].asString(), QStringLiteral("Veli"));
    EXPECT_EQ(ogrenci(6)["Ogr_Nufus_Ili"].asString(), QStringLiteral("İZMİR"));

    db::Recordset d = vt().query("SELECT * FROM OgrenciDiger ORDER BY Ogr_Numarasi");
    ASSERT_FALSE(d.eof());
    EXPECT_EQ(d["Ogr_Numarasi"].asInt(), 5);
    // The name comes from the grid, while the relation and mobile number below come from the
    // stored row. The other-guardian row is therefore built from the student's row after the
    // update, not from the grid alone.
    EXPECT_EQ(d["ogr_diger_adi"].asString(), "Yeni Veli");
    EXPECT_EQ(d["ogr_diger_yakinlik"].asString(), QStringLiteral("Dayısı"));
    EXPECT_EQ(d["ogr_diger_cep_telefon"].asString(), "0555");
    d.moveNext();
    ASSERT_FALSE(d.eof());  // "annesi" in small letters is another relation: kind "0"
    EXPECT_EQ(d["Ogr_Numarasi"].asInt(), 8);
    EXPECT_EQ(d["ogr_diger_adi"].asString(), "V2");
    // The phone came with the first of the two rows. The second had an empty cell there, which
    // does not erase it, while its new guardian name replaced "V1".
    EXPECT_EQ(d["ogr_diger_ev_telefon"].asString(), "111");
    d.moveNext();
    // Only two rows in all: Veli Can has no guardian kind, and the second save of number 8 updated
    // its row.
    EXPECT_TRUE(d.eof());
    db::Recordset e = ogrenci(8);
    EXPECT_EQ(e["Ogr_Sinif"].asString(), "10-B");
    e.moveNext();
    EXPECT_TRUE(e.eof());
}

TEST_F(Yazici, AProtectedRowWithoutKeyMaterialKeepsWhatTheGridDoesNotOverwrite)
{
    // Unlike the "RDxyz" row of the test above, this one counts as protected, and the fixture
    // supplies no key material to read it with.
    vt().execute("INSERT INTO OgrenciMAin (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Ili, Ogr_Fld_Crypt) "
                 "VALUES (?,?,?,?,?)",
                 {9, "Can", "Er", "#@!", "XYabcd"});
    ASSERT_EQ(OgrenciBilgileriniKaydet(istek({satir("1", "1", "9", "Can", "Er", "11-A", {{13, "ANKARA"}})})).durum,
              OgrenciKayitDurumu::Kaydedildi);
    // First the warning that the notes could not be read, then one more prompt. The warning does
    // not stop the save.
    ASSERT_EQ(p_.count(), 2);
    EXPECT_TRUE(p_.records().at(0).text.startsWith(QStringLiteral("Öğrenciye ait Notlar okunamamıştır.")));
    db::Recordset r = ogrenci(9);
    // Column 13 was filled in the grid, so its value replaces the unreadable one, while
    // Ogr_Fld_Crypt keeps its old value.
    EXPECT_EQ(r["Ogr_Nufus_Ili"].asString(), "ANKARA");
    EXPECT_EQ(r["Ogr_Fld_Crypt"].asString(), "XYabcd");
}

TEST_F(Yazici, AFailedSaveStoresNothingAndWritesNoLog)
{
    // The first row could be stored on its own. The class text of the second is too long and makes
    // the save fail.
    const QList<QStringList> satirlar = {
        satir("1", "1", "1", "A", "B", "9-A"),
        satir("1", "2", "2", "C", "D", "SINIF KODU ÇOK UZUN"),
    };
    const OgrenciKayitSonucu s = OgrenciBilgileriniKaydet(istek(satirlar));
    EXPECT_EQ(s.durum, OgrenciKayitDurumu::Hata);
    // The count goes back to 0 although one row came before the failure.
    EXPECT_EQ(s.yazilan, 0);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("Hata Oluştu! Aktarım yapılamıyor. Lütfen daha sonra tekrar deneyiniz."));
    EXPECT_EQ(p_.last().icon, sys::vbCritical);
    EXPECT_EQ(p_.last().title, "");
    // The first row is gone as well: the rows of one save are stored together or not at all.
    EXPECT_TRUE(ogrenci(1).eof());
    EXPECT_FALSE(QFileInfo::exists(gunluk()));
}

TEST_F(Yazici, TheLogFolderIsTheUserNameAsTyped)
{
    // The name becomes a folder, so an empty one, ".." and anything with a slash or backslash is
    // refused.
    for (const char* ad : {"", "../x", "a/b", "a\\b", ".."}) {
        // Clears the prompts of the previous name, so that the count below is 1 each time.
        p_.clear();
        EXPECT_EQ(OgrenciBilgileriniKaydet(istek({satir("1", "1", "1", "A", "B", "9-A")}, QString::fromUtf8(ad))).durum,
                  OgrenciKayitDurumu::KullaniciAdiGecersiz)
            << ad;
        EXPECT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().icon, sys::vbExclamation);
    }
    // The refusal comes before the database is opened, so the school's folder was never made.
    EXPECT_FALSE(QFileInfo::exists(arac_ + "/1"));
    // Blanks and Turkish letters are allowed and go into the folder name unchanged.
    ASSERT_EQ(OgrencileriYaz(istek({satir("1", "1", "1", "A", "B", "9-A")}, QStringLiteral("Öğretmen Ali"))).durum,
              OgrenciKayitDurumu::Kaydedildi);
    EXPECT_TRUE(QFileInfo(arac_ + QStringLiteral("/Öğretmen Ali/OgrUpdate.ini")).isFile());
}
