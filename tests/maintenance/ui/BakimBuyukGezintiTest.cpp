// The year-end path at the size of a real school, walked through the real
// screens: 300 students of a school-program folder with photos, their
// boarders of classes 9 to 12 placed automatically over four buildings; 80
// students from an .xlsx and 80 from an .xls workbook; a year of 500 students
// rolled over; backups to the default folder and to removable media, a whole
// slot and a single file put back; a damaged year file found by the
// maintenance and put back; and the older program's folder taken over. Each
// step's time is printed; with KONAKLIK_MAINTENANCE_SHOTS set every screen
// is saved there.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <xlsxwriter.h>

#include <cstdio>

#include "import/ui/Frm_Ogrenci_Kayit_Excel.h"
#include "import/ui/ogrenci_aktarim.h"
#include "maintenance/YilAktarimi.h"
#include "maintenance/Yedekleme.h"
#include "maintenance/ui/Frm_Eskisinden_Aktar.h"
#include "maintenance/ui/Frm_Secili_YedekAc.h"
#include "maintenance/ui/YedekIzgarasi.h"
#include "maintenance/ui/frmBakim.h"
#include "maintenance/ui/frmYedekAl.h"
#include "maintenance/ui/frm_yil_aktarimi.h"
#include "maintenance/ui/frmyedekac.h"
#include "platform/grid/Grid.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/DosWildcard.h"
#include "platform/sys/PathResolver.h"
#include "tests/import/OkulKlasoru.h"
#include "tests/maintenance/GezintiFixture.h"

namespace {

using testsupport::kYil;
const QString kSonrakiYil = QStringLiteral("2027-2028");
const QString kOkulAdi = QStringLiteral("Atatürk Anadolu Lisesi");

const char* const kAdlar[] = {"Ahmet", "Ayşe", "Mehmet", "Zeynep", "Mustafa", "Elif", "Emre", "Büşra", "Çağlar", "Gül"};
const char* const kSoyadlar[] = {"Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Yıldız", "Öztürk", "Aydın", "Arslan", "Doğan"};

// The workbook row i (1-80) of the committed data/ogrenciler80.xls: girls
// 3001-3080 in building F; the .xlsx the walk writes holds the same rows for
// boys 2001-2080 in building E. Row 1 holds the headers. Every fifth student
// has stayed the maximum of four years. The .xls was made from these rows
// written as UTF-8 CSV: soffice --headless --infilter="CSV:44,34,76,1"
// --convert-to xls:"MS Excel 97".
QStringList kitapSatiri(int i, bool kiz)
{
    const int kat = 1 + (i - 1) / 40;
    const char* const kizAdlari[] = {"Ayşe", "Zeynep", "Elif", "Büşra", "Gül", "Şule", "Merve", "Özge", "İpek", "Çiğdem"};
    return {QString::number((kiz ? 3000 : 2000) + i),
            QString::number((kiz ? 5000 : 4000) + i),
            QString(),
            QString::fromUtf8(kiz ? kizAdlari[i % 10] : kAdlar[(i % 5) * 2]),
            QString::fromUtf8(kSoyadlar[(i / 10) % 10]),
            QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 3)),
            kiz ? QStringLiteral("Kız") : QStringLiteral("Erkek"),
            kiz ? QStringLiteral("F") : QStringLiteral("E"),
            QString::number(kat),
            QString::number(100 * kat + ((i - 1) % 40) / 8 + 1),
            QString::number((i - 1) % 8 + 1),
            QString::number((i - 1) % 8 + 1),
            QString::number(i % 5),
            QStringLiteral("Parasız Yatılı"),
            QString(),
            kOkulAdi};
}

void xlsxYaz(const QString& yol)
{
    lxw_workbook* wb = workbook_new(yol.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Öğrenciler");
    const char* basliklar[] = {"Konaklık No", "Okul No", "T.C. Kimlik No", "Adı", "Soyadı", "Sınıfı", "Cinsiyeti",
                               "Bina", "Kat", "Oda", "Yatak", "Dolap", "Yıl", "Türü", "Evci", "Okul"};
    for (int c = 0; c < 16; ++c) worksheet_write_string(ws, 0, lxw_col_t(c), basliklar[c], nullptr);
    for (int i = 1; i <= 80; ++i) {
        const QStringList s = kitapSatiri(i, false);
        for (int c = 0; c < s.size(); ++c) {
            if (s[c].isEmpty()) continue;
            bool sayi = false;
            const double d = s[c].toDouble(&sayi);
            if (sayi)
                worksheet_write_number(ws, lxw_row_t(i), lxw_col_t(c), d, nullptr);
            else
                worksheet_write_string(ws, lxw_row_t(i), lxw_col_t(c), s[c].toUtf8().constData(), nullptr);
        }
    }
    workbook_close(wb);
}

// Prints how long each step took; the walk is also a measure.
class Sure {
public:
    explicit Sure(const char* ad) : ad_(ad) { t_.start(); }
    ~Sure() { std::printf("[ süre ] %-44s %6lld ms\n", ad_, static_cast<long long>(t_.elapsed())); }

private:
    const char* ad_;
    QElapsedTimer t_;
};

class BakimBuyukGezinti : public bakimtest::GezintiFixture {
protected:
    // Every message shown since the last clear, for a failure's report.
    std::string mesajlar() const
    {
        QStringList l;
        for (const auto& r : p_.records()) l << r.text;
        return l.join(QStringLiteral("\n---\n")).toStdString();
    }

    void SetUp() override
    {
        GezintiFixture::SetUp();
        db::Transaction tx(yil_);
        // Dormitories: A and B for boys, C and D for girls (the automatic
        // placement), E for the boys and F for the girls of the workbooks; G
        // holds the students stored before, its rooms have no gender. Two
        // floors of five rooms of eight beds each; G has six rooms a floor.
        const struct {
            const char* bina;
            int cinsiyet;
            int oda;
        } binalar[] = {{"A", 1, 5}, {"B", 1, 5}, {"C", 2, 5}, {"D", 2, 5}, {"E", 1, 5}, {"F", 2, 5}, {"G", 0, 6}};
        for (const auto& b : binalar)
            for (int kat = 1; kat <= 2; ++kat)
                for (int o = 1; o <= b.oda; ++o)
                    oda(yil_, QString::fromLatin1(b.bina), QString::number(kat), QString::number(100 * kat + o), "Y", 8,
                        8, b.cinsiyet);

        // 101 students stored before: 1-100 and 1151, the school number of a
        // boarder of the school program. 1-8 sleep in A-1-101; the others in
        // G. Every fifth has stayed four years, the maximum; each has an item.
        auto sakla = [&](qint64 no, int j) {
            QString bina = QStringLiteral("G"), kat, odaNo, yatak;
            if (no <= 8) {
                bina = QStringLiteral("A");
                kat = QStringLiteral("1");
                odaNo = QStringLiteral("101");
                yatak = QString::number(no);
            } else {
                kat = QString::number(1 + j / 48);
                odaNo = QString::number(100 * (1 + j / 48) + (j % 48) / 8 + 1);
                yatak = QString::number(j % 8 + 1);
            }
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                         "A_Ogr_Yatak_No, A_Ogr_Okul_No, A_Ogr_Kaldigi_Yil) VALUES (?,?,?,?,?,1,?)",
                         {no, bina, kat, odaNo, yatak, no % 5}, db::FailOnError);
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi, Ogr_Sinif, "
                         "Ogr_Nufus_Cinsiyet) VALUES (?,?,?,?,?,?)",
                         {no, QString::fromUtf8(kAdlar[no % 10]), QString::fromUtf8(kSoyadlar[(no / 10) % 10]),
                          7000 + no, QStringLiteral("%1-B").arg(9 + no % 4), no <= 8 ? "E" : "K"},
                         db::FailOnError);
            yil_.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari) "
                         "VALUES (?, 'Battaniye', 1)",
                         {no}, db::FailOnError);
        };
        for (int no = 1; no <= 100; ++no) sakla(no, no - 9);
        sakla(1151, 92);
        tx.commit();
    }

    // The school program's folder: 300 students in 12 classes (9-A to
    // 12-C, 25 each, school numbers 1001-1300), boys and girls in turn,
    // four of every five boarders, each with a photo.
    static void okulKlasoruDoldur(importtest::OkulKlasoru& k)
    {
        db::Transaction tx(k.ogr);
        for (int i = 0; i < 300; ++i) {
            const qint64 no = 1001 + i;
            const int sinif = i / 25;
            const bool erkek = no % 2 == 0;
            k.ogrenci(no, QString::fromUtf8(kAdlar[(i % 5) * 2 + (erkek ? 0 : 1)]),
                      QString::fromUtf8(kSoyadlar[(i / 5) % 10]),
                      QStringLiteral("%1-%2").arg(9 + sinif / 3).arg(QChar(u'A' + sinif % 3)),
                      erkek ? QStringLiteral("E") : QStringLiteral("K"),
                      i % 5 == 4 ? QStringLiteral("0") : QStringLiteral("1"));
        }
        tx.commit();
        for (int i = 0; i < 300; ++i) k.fotograf(1001 + i, ".jpg", QColor::fromHsv(i % 360, 120, 200));
    }

    void excelOku(aktarim::Frm_Ogrenci_Kayit_Excel& f, const QString& yol)
    {
        p_.answerOpenFile(yol);
        f.CMD_DOSYA_SEC_Click();
        f.harita().setText(1, 2, QStringLiteral("2"));  // data from row 2
        f.CMD_BILGILERI_GETIR_Click();
    }
};

TEST_F(BakimBuyukGezinti, ASchoolYearAtFullSize)
{
    // 1. The boarders of classes 9 to 12, placed automatically.
    {
        importtest::OkulKlasoru kaynak(dir_.path() + QStringLiteral("/okul"));
        {
            Sure s("okul programı klasörü (300 öğrenci, fotoğraflar)");
            okulKlasoruDoldur(kaynak);
        }
        aktarim::ogrenci_aktarim e;
        e.KlasorSecildi(kaynak.yilKlasoru);
        e.baslangicSinifKutusu()->setText(QStringLiteral("9"));
        e.bitisSinifKutusu()->setText(QStringLiteral("12"));
        e.yatiliKutusu()->setChecked(true);
        e.ayniNumaraKutusu()->setChecked(true);
        p_.answerMessage(sys::vbYes);  // place automatically
        {
            Sure s("listeleme ve otomatik yerleştirme (240)");
            e.Command2_Click();
        }
        grid::Grid& g = e.izgara();
        ASSERT_EQ(g.maxRows(), 240) << qPrintable(p_.records().isEmpty() ? QString() : p_.last().text);
        int secili = 0, cakisan = 0;
        QSet<QString> binalar, yataklar;
        for (int r = 1; r <= g.maxRows(); ++r) {
            if (g.text(r, 1) == QLatin1String("1")) {
                ++secili;
                EXPECT_FALSE(g.text(r, 13).isEmpty()) << "row " << r << " left without a bed";
                binalar << g.text(r, 10);
                const QString yer = QStringList{g.text(r, 10), g.text(r, 11), g.text(r, 12), g.text(r, 13)}.join(u'-');
                EXPECT_FALSE(yataklar.contains(yer)) << qPrintable(yer) << " given twice";
                yataklar << yer;
                EXPECT_FALSE(yer.startsWith(QStringLiteral("A-1-101-"))) << "beds 1-8 of A-1-101 are held";
            }
            if (g.text(r, 2) == QLatin1String("1151")) {
                ++cakisan;
                EXPECT_EQ(g.text(r, 1), QStringLiteral("0")) << "1151 is a stored boarding number";
            }
        }
        ASSERT_EQ(cakisan, 1);
        // Ticking him by hand is refused, naming his number, and unticks him.
        int satir1151 = 0;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, 2) == QLatin1String("1151")) satir1151 = r;
        p_.clear();
        g.toggleCheck(satir1151, 1);
        EXPECT_EQ(p_.last().text,
                  QStringLiteral("1151 : Bu numara ile kayıtlı öğrenci vardır.\nBaşka bir numara kullanınız."));
        EXPECT_EQ(g.text(satir1151, 1), QStringLiteral("0"));
        EXPECT_EQ(secili, 239);
        EXPECT_EQ(binalar, (QSet<QString>{"A", "B", "C", "D"}));
        resim(e, "buyuk_1_aktarim");

        p_.clear();
        {
            Sure s("okul programından aktarım (239)");
            e.Command4_Click();
        }
        ASSERT_GE(p_.count(), 1);
        resim(e, "buyuk_1_aktarim_sonu");
        EXPECT_EQ(p_.last().text, QStringLiteral("Bilgi Aktarımı Tamamlandı.\n239 öğrenci aktarıldı.")) << mesajlar();
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 101 + 239);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=1151 AND Ogr_Numarasi=8151"), 1)
            << "the stored student keeps his number";
        // A student brought in has no full year in the boarding house yet:
        // 0, as the quick entry and the student form store for an empty box.
        // The roll-over counts his first year (1) when it carries him.
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No BETWEEN 1001 AND 1300 "
                             "AND A_Ogr_Kaldigi_Yil=0"),
                  239);
        EXPECT_TRUE(QFileInfo(core::OgrenciFotografYolu(1002, true)).isFile()) << "the photo came along";
    }

    // 2. 80 boys from an .xlsx, 80 girls from an .xls.
    {
        const QString xlsx = dir_.path() + QStringLiteral("/erkekler.xlsx");
        xlsxYaz(xlsx);
        const QString xls = qEnvironmentVariable("KONAKLIK_TEST_DATA") + QStringLiteral("/data/ogrenciler80.xls");
        for (const auto& [yol, kiz] : {std::pair{xlsx, false}, std::pair{xls, true}}) {
            aktarim::Frm_Ogrenci_Kayit_Excel f;
            {
                Sure s(kiz ? "xls okuma (80)" : "xlsx okuma (80)");
                excelOku(f, yol);
            }
            ASSERT_EQ(f.liste().maxRows(), 80) << qPrintable(yol);
            for (int i : {1, 40, 80}) {
                const QStringList beklenen = kitapSatiri(i, kiz);
                const aktarim::ExcelSatiri s = f.satirOku(i);
                EXPECT_EQ(s.konaklikNo, beklenen[0]);
                EXPECT_EQ(s.adi, beklenen[3]);
                EXPECT_EQ(s.soyadi, beklenen[4]);
                EXPECT_EQ(s.oda, beklenen[9]);
                EXPECT_EQ(s.kalYil, beklenen[12]);
            }
            resim(f, kiz ? "buyuk_2_xls" : "buyuk_2_xlsx");
            p_.clear();
            p_.answerMessage(sys::vbYes);
            {
                Sure s(kiz ? "xls kaydı (80)" : "xlsx kaydı (80)");
                f.CMD_KAYIT_Click();
            }
            // The question, then how many were stored.
            EXPECT_EQ(p_.count(), 2) << qPrintable(p_.last().text);
            EXPECT_EQ(p_.last().text, QStringLiteral("80 öğrenci kaydedildi."));
            EXPECT_FALSE(f.hasUnsavedChanges());
        }
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 500);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Bina_No='F' AND A_Ogr_Kaldigi_Yil=4"), 16);
        EXPECT_EQ(alan(yil_, "SELECT Ogr_Adi || ' ' || Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=3079"),
                  QStringLiteral("Çiğdem Aydın"));
    }
    yil_.close();
    arsiv_.close();

    // 3. The year of 500 rolls over; those at the maximum stay are left out.
    constexpr int kMaxta = 20 + 16 + 16;
    {
        p_.clear();
        std::unique_ptr<maintenance::frm_yil_aktarimi> f;
        {
            Sure s("yıl aktarımı ekranı (500)");
            f = std::make_unique<maintenance::frm_yil_aktarimi>();
        }
        ASSERT_EQ(f->Spread().maxRows(), 500);
        int secili = 0;
        for (int r = 1; r <= 500; ++r) secili += f->Spread().text(r, 1) == QLatin1String("1") ? 1 : 0;
        EXPECT_EQ(secili, 500 - kMaxta);
        resim(*f, "buyuk_3_yil_aktarimi");
        {
            Sure s("yıl aktarımı (500)");
            f->CmdAktar_Click();
        }
        EXPECT_EQ(p_.last().text, maintenance::AktarimTamamMesaji());
        EXPECT_EQ(ogrenciSayisi(kSonrakiYil), 500 - kMaxta);
        EXPECT_EQ(ogrenciSayisi(kSonrakiYil, "OgrenciKonaklik"), 500 - kMaxta);
        db::Database h = db::Database::open(core::YilDbYolu(QString(), kSonrakiYil));
        for (qint64 no : {4, 99, 2004, 3079}) {
            const db::Params p{no};
            EXPECT_EQ(h.scalar("SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", p).asInt(), 0) << no;
            EXPECT_EQ(h.scalar("SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", p).asInt(), 0) << no;
            EXPECT_EQ(h.scalar("SELECT COUNT(*) FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=?", p).asInt(), 0) << no;
        }
        // A carried student's year grows by one, his class by one level.
        EXPECT_EQ(h.scalar("SELECT A_Ogr_Kaldigi_Yil FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1002").asInt(), 1);
        EXPECT_EQ(h.scalar("SELECT A_Ogr_Kaldigi_Yil FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=3003").asInt(), 4);
        EXPECT_EQ(h.scalar("SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=1002").asString(),
                  QStringLiteral("10-A"));
        EXPECT_EQ(h.scalar("SELECT COUNT(*) FROM OgrenciZimmet").asInt(), 101 - 20);
        h.close();
        const QString foto = core::KurumVeriKlasoru() + QStringLiteral("/Fotograf/") + kSonrakiYil + QStringLiteral("/00001002.JPG");
        EXPECT_TRUE(QFileInfo(sys::resolvePath(foto)).isFile()) << qPrintable(foto);
    }
    db::Engine::closeAll();

    // 4. Backups to the default folder and to removable media; a slot put
    // back from the media, then the year file alone from the default folder.
    QTemporaryDir medya;
    testsupport::writeBytes(core::oturum().ProgramKlasoru + QStringLiteral("/linux.conf"),
                            "[yedek]\ntasinabilir=" + medya.path().toUtf8() + "\n");
    {
        maintenance::frmYedekAl f(QStringLiteral("O1"));
        sifreyiGir(f.sifre);
        p_.clear();
        {
            Sure s("yedek: varsayılan klasör");
            f.kaydet(2);
        }
        EXPECT_EQ(p_.last().text, QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR."));
        EXPECT_EQ(p_.count(), 1) << qPrintable(p_.records().first().text);
        EXPECT_EQ(maintenance::AdinSatiri(f.vaSpread1, QStringLiteral("KON22026-2027.ZIP")), 0);
        resim(f, "buyuk_4_yedek");

        f.Option3->setChecked(true);
        p_.clear();
        {
            Sure s("yedek: taşınabilir ortam");
            f.kaydet(9);
        }
        EXPECT_EQ(p_.last().text, QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR."));
        ASSERT_GE(p_.count(), 2);
        EXPECT_TRUE(p_.records().first().text.startsWith(QStringLiteral("Lütfen 1 nolu disketi takıp Enter tuşuna basınız.")));
        resim(f, "buyuk_4_yedek_tasinabilir");
    }
    {
        // The loss: the year's students are gone.
        db::Database d = core::YilVeritabaniAc(QString());
        d.execute(QStringLiteral("DELETE FROM OgrenciGenel"), {}, db::FailOnError);
        d.close();
        db::Engine::closeAll();
    }
    {
        maintenance::frmyedekac f(QStringLiteral("O2"));
        sifreyiGir(f.sifre);
        f.Option3->setChecked(true);
        // One volume is marked last at once; more start with ".1".
        const int satir = std::max(maintenance::AdinSatiri(f.vaSpread1, QStringLiteral("KON92026-2027.ZIP.1")),
                                   maintenance::AdinSatiri(f.vaSpread1, QStringLiteral("KON92026-2027.ZIP.1.#")));
        ASSERT_GE(satir, 0);
        resim(f, "buyuk_4_geri_yukleme_tasinabilir");
        f.vaSpread1->selectRow(satir);
        p_.clear();
        p_.answerMessage(sys::vbOK);   // volume 1 is in
        p_.answerMessage(sys::vbYes);  // put it back
        {
            Sure s("geri yükleme: taşınabilir ortam");
            f.cmdYedekAc_Click();
        }
        EXPECT_EQ(p_.last().text, QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR.")) << mesajlar();
        db::Engine::closeAll();
        EXPECT_EQ(ogrenciSayisi(kYil), 500);
    }
    {
        db::Database d = core::YilVeritabaniAc(QString());
        d.execute(QStringLiteral("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No > 3000"), {}, db::FailOnError);
        d.close();
        db::Engine::closeAll();
        const QByteArray ayarlar = testsupport::readBytes(core::SabitDbYolu());
        maintenance::frmyedekac f(QStringLiteral("O2"));
        sifreyiGir(f.sifre);
        f.chkSecili->setChecked(true);
        f.seciliAc = [&](const QStringList& dosyalar, const QString& arsivAdi) {
            maintenance::Frm_Secili_YedekAc s(dosyalar, arsivAdi, QString(), false, &f);
            for (int r = 0; r < s.vaSpread1->rowCount(); ++r)
                s.vaSpread1->item(r, 0)->setCheckState(s.vaSpread1->item(r, 2)->text() == QLatin1String("KONAKLIK.MDB")
                                                           ? Qt::Checked
                                                           : Qt::Unchecked);
            resim(s, "buyuk_4_secili_yedek");
            s.Command2_Click();
            return s.secilenler();
        };
        f.vaSpread1->selectRow(maintenance::AdinSatiri(f.vaSpread1, QStringLiteral("KON22026-2027.ZIP")));
        p_.clear();
        p_.answerMessage(sys::vbYes);
        {
            Sure s("geri yükleme: yalnız KONAKLIK.MDB");
            f.cmdYedekAc_Click();
        }
        EXPECT_EQ(p_.last().text, QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR.")) << mesajlar();
        EXPECT_EQ(testsupport::readBytes(core::SabitDbYolu()), ayarlar);
        db::Engine::closeAll();
        EXPECT_EQ(ogrenciSayisi(kYil), 500);
    }

    // 5. The year file damaged in its middle; the maintenance finds it and
    // puts it back from the backup.
    {
        const QString yol = sys::resolvePath(core::YilDbYolu());
        ASSERT_TRUE(testsupport::damageInTheMiddle(yol));

        maintenance::frmBakim f(QStringLiteral("O1"));
        p_.clear();
        p_.answerMessage(sys::vbYes);
        {
            Sure s("bakım");
            f.cmdBak_Click();
        }
        int satir = -1;
        for (int r = 0; r < f.vaSpread1->rowCount(); ++r)
            if (f.vaSpread1->item(r, 0)->text() == kYil) satir = r;
        ASSERT_GE(satir, 0);
        EXPECT_EQ(f.vaSpread1->item(satir, 3)->text(), QStringLiteral("BOZUK"));
        ASSERT_FALSE(f.Frame2->isHidden());
        resim(f, "buyuk_5_bakim");
        int yedek = -1;
        for (int r = 0; r < f.vaSpread2->rowCount(); ++r)
            if (f.vaSpread2->item(r, 1)->text() == QLatin1String("KON22026-2027.ZIP")) yedek = r;
        ASSERT_GE(yedek, 0);
        f.vaSpread2->selectRow(yedek);
        {
            Sure s("bakım: yedekten geri yükleme");
            f.Command2_Click();
        }
        EXPECT_EQ(f.vaSpread1->item(satir, 3)->text(), QStringLiteral("Yedekten Yüklendi."));
        EXPECT_EQ(p_.last().text, QStringLiteral("Bakım işlemi sona ermiştir")) << mesajlar();
        resim(f, "buyuk_5_bakim_sonu");
        db::Engine::closeAll();
        EXPECT_EQ(ogrenciSayisi(kYil), 500);
    }

    // 6. The older program's folder: 40 students, their attendance and photos.
    {
        const QString eski = dir_.path() + QStringLiteral("/TOMRA");
        QDir().mkpath(eski + QStringLiteral("/FOTO"));
        ini::writeValue(eski + "/TOMRA.INI", u"SabitBilgiler", u"Okulismi", kOkulAdi);
        db::Database o = db::Database::create(eski + "/OKUL01.MDB");
        o.execute("CREATE TABLE OGRENCILER (Ogr_Numarasi LONG, Ogr_Adi TEXT(50), Ogr_Soyadi TEXT(50), "
                  "Ogr_Sinif TEXT(20), Ogr_Nufus_Cinsiyet TEXT(1))");
        db::Database dv = db::Database::create(eski + "/ODEVAM26.MDB");
        dv.execute("CREATE TABLE DEVAM (Ogr_Numarasi LONG, Devamsizlik MEMO)");
        for (int i = 1; i <= 40; ++i) {
            o.execute("INSERT INTO OGRENCILER VALUES (?,?,?,?,?)",
                      {8000 + i, QString::fromUtf8(kAdlar[i % 10]), QString::fromUtf8(kSoyadlar[(i / 3) % 10]),
                       QStringLiteral("%1-C").arg(9 + i % 4), i % 2 ? "E" : "K"},
                      db::FailOnError);
            dv.execute("INSERT INTO DEVAM VALUES (?, ?)", {8000 + i, QString(i, u'D')}, db::FailOnError);
        }
        o.close();
        dv.close();
        maintenance::Frm_Eskisinden_Aktar f;
        f.cmb_yil()->setCurrentText(kYil);
        f.txt_yol()->setText(eski);
        p_.clear();
        p_.answerMessage(sys::vbNo);  // the year's settings stay
        {
            Sure s("eski programdan aktarım (40)");
            f.cmd_save_Click();
        }
        EXPECT_EQ(p_.last().text, QStringLiteral("AKTARIM TAMAMLANDI. BİLGİLERİNİZİ KONTROL EDİNİZ"));
        ASSERT_EQ(f.vaSpread1().maxRows(), 40);
        EXPECT_EQ(f.vaSpread1().text(1, 1), QStringLiteral("3081"));
        resim(f, "buyuk_6_eskisinden");
        db::Engine::closeAll();
        EXPECT_EQ(ogrenciSayisi(kYil), 540);
    }
}

}  // namespace
