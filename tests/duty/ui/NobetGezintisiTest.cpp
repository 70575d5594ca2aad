// A walk through the duty screens as a new user makes it, on a realistic
// load: 30 duty places in two buildings typed on the places screen, 40 slots
// on the slots screen, a month of staff and student duties (about 2,000)
// through the roster entry and the quick entry; then the month views, the
// hand-over list, the monthly letter with edited texts and the chart; a place
// in use refused on delete, a place renumbered; bad input on each screen; and
// every screen once more in archive mode, where they all keep to the year
// file. With KONAKLIK_DUTY_GEZINTI set to a folder, every screen is saved
// there as a picture and every layout as a PDF, to be looked at.

// Compiled on its own: its file-scope names would meet those of the test
// files compiled with it.

#include "tests/platform/report/Golden.h"
#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/Tarih.h"
#include "duty/AylikBelletmenListesiRaporu.h"
#include "duty/AylikNobet.h"
#include "duty/AylikNobetListesiRaporu.h"
#include "duty/HizliNobet.h"
#include "duty/NobetCizelgesiRaporu.h"
#include "duty/NobetDevirRaporu.h"
#include "duty/NobetVerme.h"
#include "duty/NobetYerleri.h"
#include "duty/ui/AylikNobetGorunumu.h"
#include "duty/ui/Frm_Gorevli_Bilgi_Grs.h"
#include "duty/ui/Frm_Gorevli_Hizli_Giris.h"
#include "duty/ui/Frm_Nobet_Bilgi_Giris.h"
#include "duty/ui/Frm_nobet_Lst.h"
#include "duty/ui/frmaylikogrencilistesi.h"
#include "duty/NobetListesiRaporu.h"
#include "duty/ui/Frm_Nobet_zamanlari_girisi.h"
#include "duty/ui/frmAylikNobOgretmenListesi.h"
#include "duty/ui/frmAylikNobOgretmenListesi2.h"
#include "duty/ui/frm_gorevyerleri_tanimlama.h"
#include "duty/ui/frm_nobet_yerleri_tanimlama.h"
#include "duty/ui/frm_nobet_yerleri_tanimlama_hizli.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/duty/HizliNobetFixture.h"
#include "tests/support/KlavyeYazimi.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

using namespace duty;

namespace dutytest {
namespace {

const QDate kBugun(2026, 12, 14);

// What a screen answered to bad input, printed when pictures are asked for.
template <class... A>
void not_(const char* bicim, A... a)
{
    if (qEnvironmentVariableIsSet("KONAKLIK_DUTY_GEZINTI")) std::printf(bicim, a...);
}
constexpr int kYer = 30, kZaman = 40, kGorevli = 60, kOgrenci = 60;
// Per day: two belletmen and three nöbetçi teachers, 58 students.
constexpr int kGunlukGorevli = 5, kGunlukOgrenci = 58;

class NobetGezintisi : public HizliNobetFixture {
protected:
    void SetUp() override
    {
        HizliNobetFixture::SetUp();
        core::oturum().YazmaYetkileri = {{"T4", "1"}, {"T5", "1"}, {"P1", "1"}, {"P6", "1"}, {"P7", "1"}, {"G7", "1"}};
        // Two buildings of three floors, five rooms a floor.
        for (int i = 0; i < kYer; ++i) oda(yil_, bina(i), kat(i), odaNo(i));
        // Boarders of two schools, with their school number and class.
        okul(yil_, 1, QString::fromUtf8("Atatürk Anadolu Lisesi"));
        okul(yil_, 2, QString::fromUtf8("Çağrı Mesleki ve Teknik Anadolu Lisesi"));
        for (int i = 0; i < kOgrenci; ++i) {
            ogrenciEkle(1001 + i, gorevliAdi(i + 3), gorevliSoyadi(i + 5));
            yil_.execute(u"UPDATE OgrenciGenel SET Ogr_Numarasi=?, Ogr_Sinif=? WHERE Ogr_Konaklik_No=?",
                         {QString::number(300 + i), QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 3)),
                          1001 + i},
                         db::FailOnError);
            yil_.execute(u"INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?,?)",
                         {1001 + i, 1 + i % 2}, db::FailOnError);
        }
        if (!yil_.tableExists(u"Sb_Takvim")) core::sema::TabloOlustur(yil_, core::sema::TakvimTablosu());
        QString takvim(372, u'0');
        takvim[core::GunSirasi(12, 25) - 1] = u'T';
        takvim[core::GunSirasi(12, 31) - 1] = u'Y';
        yil_.execute(u"INSERT INTO Sb_Takvim (Takvim_Tatil) VALUES (?)", {takvim});
    }
    void TearDown() override
    {
        use_.reset();
        NobetFixture::TearDown();
    }

    static QString gorevliAdi(int i)
    {
        static const char* adlar[] = {"Ayşe", "Mehmet", "Fatma", "Hüseyin", "Zehra", "İbrahim", "Şükrü", "Gülşen",
                                      "Çağla", "Ömer"};
        return QString::fromUtf8(adlar[i % 10]);
    }
    static QString gorevliSoyadi(int i)
    {
        static const char* soyadlar[] = {"Yılmaz", "Öztürk", "Çelik", "Demir", "Şahin", "Kılıç", "Aydın", "Güneş",
                                         "Işık", "Ünal", "Doğan"};
        return QString::fromUtf8(soyadlar[(i * 3) % 11]);
    }
    static QString bina(int i) { return i < 15 ? QStringLiteral("A") : QStringLiteral("B"); }
    static QString kat(int i) { return QString::number(i % 15 / 5 + 1); }
    static QString odaNo(int i) { return kat(i) + QString::number(i % 5 + 1).rightJustified(2, u'0'); }
    static QString yerAdi(int i)
    {
        static const char* adlar[] = {"Giriş Kapısı", "Yemekhane", "Etüt Salonu", "Revir", "Bahçe", "Kantin",
                                      "Çamaşırhane", "Kütüphane", "Spor Salonu", "Koridor"};
        if (i == 6) return QString::fromUtf8("Müdür'ün Kapısı");
        return QString::fromUtf8(adlar[i % 10]) + u' ' + bina(i) + kat(i);
    }

    // The folder of the pictures and PDFs, empty when none are asked for.
    static QString klasor() { return qEnvironmentVariable("KONAKLIK_DUTY_GEZINTI"); }
    static void resim(QWidget& w, const char* ad)
    {
        w.show();
        QCoreApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull()) << ad;
        if (!klasor().isEmpty()) img.save(klasor() + u'/' + QString::fromUtf8(ad) + QStringLiteral(".png"));
    }
    static void pdf(rpt::Report& r, const char* ad)
    {
        EXPECT_GT(r.pages().count(), 0) << ad;
        if (!klasor().isEmpty()) {
            EXPECT_EQ(goldens::pdf(r.pages(), klasor() + u'/' + QString::fromUtf8(ad) + QStringLiteral(".pdf")), "");
        }
    }
    // Types into a box as the keyboard does (masks and validators apply).
    static void yaz(QWidget* kutu, const QString& metin) { testsupport::klavyeyleYaz(kutu, metin); }
    static void sec(QComboBox* c, const QString& metin) { testsupport::listedenSec(c, metin); }
    static void tus(Qt::Key k)
    {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_TRUE(odak);
        QTest::keyClick(odak, k);
    }
    QString sonMesaj() const { return p_.count() ? p_.last().text : QString(); }
    qint64 nobetSayisi(const QString& kosul = QStringLiteral("1=1"), const db::Params& p = {})
    {
        return sayi(yil_, QStringLiteral("SELECT COUNT(*) FROM Nobet WHERE ") + kosul, p);
    }

    // ---- The steps of the walk ----------------------------------------------
    void yerleriGir();
    void gorevlileriGir();
    void nobetListesi(const char* ek);
    void ogrenciCizelgesi();
    void zamanlariGir();
    void rosterdanGir();
    void hizliGiristenGir();
    void aylikGorunumler(const char* ek);
    void aylikMektup(const char* ek);
    void cizelge(const char* ek);
    void yerSilVeDegistir();

    sys::FakeClock saat_{QDateTime(kBugun, QTime(9, 0))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
};

// 60 staff typed on the quick staff grid, a row at a time with Enter from
// cell to cell; two of them hold a duty place.
void NobetGezintisi::gorevlileriGir()
{
    SCOPED_TRACE("quick staff grid");
    Frm_Gorevli_Hizli_Giris f;
    f.show();
    grid::Grid& g = f.izgara();
    const auto yaz = [&g](const QString& metin) {
        if (!g.editMode()) g.beginEdit();
        g.setEditText(metin);
    };
    const auto enter = [&g] { g.key(13, 0, QChar(13)); };
    // A number with a letter first: what the grid says.
    yaz(QStringLiteral("10a"));
    enter();
    not_("staff number \"10a\": cell \"%s\", message \"%s\"\n", qPrintable(g.text(1, 1)), qPrintable(sonMesaj()));
    g.setActiveCell(1, 1);
    p_.clear();
    for (int i = 0; i < kGorevli; ++i) {
        const int r = g.activeRow();
        const QStringList h = {QString::number(101 + i), gorevliAdi(i), gorevliSoyadi(i),
                               QString::fromUtf8(i < 20 ? "Öğretmen" : "Memur"), QString(),
                               QStringLiteral("0232 41%1").arg(i, 5, 10, QChar(u'0')),
                               QStringLiteral("0532 71%1").arg(i, 5, 10, QChar(u'0'))};
        for (int c = 1; c <= 7; ++c) {
            ASSERT_EQ(g.activeCol(), c) << i;
            if (c == Frm_Gorevli_Hizli_Giris::kYer) {
                if (i == 0) g.pickComboItem(r, c, 0);    // place 1
                if (i == 29) g.pickComboItem(r, c, 29);  // place 30
            } else {
                yaz(h[c - 1]);
            }
            enter();
        }
    }
    ASSERT_EQ(p_.count(), 0) << qPrintable(sonMesaj());
    g.setActiveCell(45, 1);
    resim(f, "G7_gorevliler");
    f.KayitTus->click();
    EXPECT_EQ(p_.count(), 0) << qPrintable(sonMesaj());
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli"), kGorevli);
    EXPECT_EQ(sayi(yil_, "SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=101"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=130"), 30);
    f.Cmd_Cikis->click();
    p_.clear();
}

// The duty list by date range, students then staff, printed; in archive mode
// it lists the archive file's duties (none here).
void NobetGezintisi::nobetListesi(const char* ek)
{
    SCOPED_TRACE("duty list");
    Frm_nobet_Lst f;
    yaz(f.msk_tarih[0], QStringLiteral("01122026"));
    yaz(f.msk_tarih[1], QStringLiteral("07122026"));
    QTest::keyClick(f.msk_tarih[1], Qt::Key_Tab);
    f.Cmd_Goster->click();
    const bool arsiv = std::string(ek) == "_arsiv";
    EXPECT_EQ(f.liste().maxRows(), arsiv ? 0 : 7 * kGunlukOgrenci);
    resim(f, (std::string("P3_ogrenci") + ek).c_str());
    if (!arsiv) {
        EXPECT_FALSE(f.liste().text(1, 4).isEmpty());  // the boarder's name
        EXPECT_EQ(f.liste().text(1, 1), "1");  // rows come ticked
    }
    if (auto r = f.RaporHazirla()) {
        r->run();
        pdf(*r, (std::string("P3_Act_nobet") + ek).c_str());
    }
    f.cmb_nobet[0]->setCurrentIndex(1);
    f.Cmd_Goster->click();
    EXPECT_EQ(f.liste().maxRows(), arsiv ? 0 : 7 * kGunlukGorevli);
    if (auto r = f.RaporHazirla()) {
        r->run();
        pdf(*r, (std::string("P3_Act_NobetGorevli") + ek).c_str());
    }
    // A date outside the school year.
    p_.clear();
    yaz(f.msk_tarih[0], QStringLiteral("01012020"));
    p_.answerMessage(sys::vbOK);
    f.TarihKutusunuDenetle(0);
    not_("duty list date 01.01.2020: \"%s\"\n", qPrintable(sonMesaj()));
    EXPECT_FALSE(sonMesaj().isEmpty());
    p_.clear();
}

// The student chart of December: more students than columns, so the ones
// left out are named before the preview.
void NobetGezintisi::ogrenciCizelgesi()
{
    SCOPED_TRACE("student chart");
    frmaylikogrencilistesi f;
    f.cmbListelenecekAylar->setCurrentIndex(f.cmbListelenecekAylar->findText(QStringLiteral("ARALIK")));
    bool acildi = false;
    QTimer t;
    t.setSingleShot(true);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w != &f) {
            acildi = true;
            resim(*w, "P8_arnobetogrencilistesi_onizleme");
            w->close();
        }
    });
    t.start(0);
    p_.answerMessage(sys::vbOK);
    f.cmdListeAl->click();
    EXPECT_TRUE(acildi);
    not_("student chart: \"%s\"\n", qPrintable(sonMesaj()));
    EXPECT_TRUE(sonMesaj().contains(QStringLiteral("öğrenci"))) << qPrintable(sonMesaj());
    p_.clear();
}

// 30 places typed in the add panel, rooms from the linked lists; bad numbers
// keep the panel and its text.
void NobetGezintisi::yerleriGir()
{
    SCOPED_TRACE("places");
    frm_gorevyerleri_tanimlama f;
    f.show();
    for (int i = 0; i < kYer; ++i) {
        f.EklemePaneliniAc();
        ASSERT_TRUE(f.Frame4->isVisible());
        sec(f.cmb_binano_katno[0], bina(i));
        sec(f.cmb_binano_katno[1], kat(i));
        sec(f.cmb_binano_katno[2], odaNo(i));
        yaz(f.txtGorevYeriAdi, yerAdi(i));
        if (i == 6) {
            // Bad numbers first: the panel stays with the name and the room.
            for (const char* kotu : {"", "7a", "-7", "0", "1"}) {
                p_.clear();
                yaz(f.txtGorevYeriNo, QString::fromUtf8(kotu));
                p_.answerMessage(sys::vbOK);
                p_.answerMessage(sys::vbOK);
                EXPECT_FALSE(f.Kaydet()) << kotu;
                EXPECT_FALSE(sonMesaj().isEmpty()) << kotu;
                not_("place number \"%s\": typed \"%s\", message \"%s\"\n", kotu,
                            qPrintable(f.txtGorevYeriNo->text()), qPrintable(sonMesaj()));
                EXPECT_TRUE(f.Frame4->isVisible()) << kotu;
                EXPECT_EQ(f.txtGorevYeriAdi->text(), yerAdi(i)) << kotu;
                EXPECT_EQ(f.cmb_binano_katno[2]->currentText(), odaNo(i)) << kotu;
            }
            p_.clear();
        }
        yaz(f.txtGorevYeriNo, QString::number(i + 1));
        f.Cmd_D_Tamam->click();
        ASSERT_EQ(p_.count(), 0) << i << qPrintable(sonMesaj());
        ASSERT_FALSE(f.Frame4->isVisible()) << i;
        if (i == 29) {
            // Every room is taken now: the lists are empty.
            f.EklemePaneliniAc();
            resim(f, "T4_ekle_bos");
            EXPECT_EQ(f.cmb_binano_katno[0]->count(), 0);
            f.PanelleriKapat();
        }
    }
    EXPECT_EQ(f.izgara().maxRows(), kYer);
    EXPECT_EQ(alan(yil_, "SELECT GY_Adi || '/' || GY_Bina_No || GY_Kat_No || GY_Oda_No FROM GorevYeri WHERE GY_No=7"),
              QString::fromUtf8("Müdür'ün Kapısı/A2202"));
    f.izgara().setActiveCell(7, 1);
    resim(f, "T4_yerler");
    f.cmd_cikis->click();
}

// 40 slots, each a time at one of the places; a letter in the number is refused.
void NobetGezintisi::zamanlariGir()
{
    SCOPED_TRACE("slots");
    Frm_Nobet_zamanlari_girisi f;
    f.show();
    for (int i = 1; i <= kZaman; ++i) {
        yaz(f.txt[0], QString::number(i));
        yaz(f.txt[1], QStringLiteral("%1-%2").arg(8 + i % 3 * 8, 2, 10, QChar('0')).arg(16 + i % 3 * 8 - (i % 3 == 2 ? 24 : 0), 2, 10, QChar('0')));
        sec(f.cmb_gorevyeri, yerAdi((i - 1) % kYer));
        f.cmd_kaydet->click();
        ASSERT_EQ(p_.count(), 0) << i << qPrintable(sonMesaj());
    }
    EXPECT_EQ(f.izgara().maxRows(), kZaman);
    // A letter in the number box.
    yaz(f.txt[0], QStringLiteral("4a"));
    not_("slot number \"4a\" typed: \"%s\"\n", qPrintable(f.txt[0]->text()));
    EXPECT_NE(f.txt[0]->text(), "4a");
    f.izgara().click(1, 7);
    resim(f, "T5_zamanlar");
    p_.answerMessage(sys::vbNo);
    f.cmd_cikis->click();
    p_.clear();
}

// The first of the month through the roster entry: the staff duties by number
// and by the staff list, one student duty; bad dates, hours and numbers.
void NobetGezintisi::rosterdanGir()
{
    SCOPED_TRACE("roster");
    frm_nobet_yerleri_tanimlama f(QStringLiteral("P1"));
    f.show();
    QCoreApplication::processEvents();
    yaz(f.msk_tarih, QStringLiteral("01122026"));
    QTest::keyClick(f.msk_tarih, Qt::Key_Tab);
    f.cmb_nobet[0]->setCurrentIndex(1);
    const auto nobetSec = [&](int no) {
        f.cmd_nobetsec->click();
        ASSERT_TRUE(f.frm_nobetsec->isVisible());
        grid::Grid& g = *f.sp_nobet->grid();
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, 1) == QString::number(no)) g.dblClick(1, r);
        ASSERT_FALSE(f.frm_nobetsec->isVisible());
    };
    for (int k = 0; k < kGunlukGorevli; ++k) {
        nobetSec(k + 1);
        if (k == 0) resim(f, "P1_nobetler_secildi");
        if (k == kGunlukGorevli - 1) {
            // The last one from the staff list (F10), by a click on his row.
            f.Cmd_Goster->click();
            ASSERT_TRUE(f.frm_nobetciler->isVisible());
            grid::Grid& l = *f.spr_nobetci->grid();
            EXPECT_EQ(l.maxRows(), kGorevli);
            for (int r = 1; r <= l.maxRows(); ++r)
                if (l.text(r, 1).trimmed() == QString::number(101 + k)) l.click(1, r);
            if (k == kGunlukGorevli - 1) resim(f, "P1_gorevli_listesi");
            f.cmd_tamam->click();
            EXPECT_FALSE(f.frm_nobetciler->isVisible());
            EXPECT_EQ(f.txt_No->text(), QString::number(101 + k));
        } else {
            yaz(f.txt_No, QString::number(101 + k));
            QTest::keyClick(f.txt_No, Qt::Key_Return);
        }
        ASSERT_FALSE(f.txt_nobetci->text().isEmpty()) << k;
        f.cmbNobetciOgretmenTipi->setCurrentIndex(k < 2 ? 1 : 2);
        yaz(f.bytNobetSaati, k < 2 ? QStringLiteral("8") : QStringLiteral("6"));
        if (k == 0) {
            // Hours and dates a user may type: a message each, nothing lost.
            // Typed, the box keeps only what it takes; pasted, the save refuses it.
            yaz(f.bytNobetSaati, QStringLiteral("8 saat"));
            not_("roster hours typed \"8 saat\": box \"%s\"\n", qPrintable(f.bytNobetSaati->text()));
            for (const char* saat : {"8 saat", "7,5", "300", "-1"}) {
                p_.clear();
                f.bytNobetSaati->setText(QString::fromUtf8(saat));
                const QString yazilan = f.bytNobetSaati->text();
                p_.answerMessage(sys::vbOK);
                f.cmd_save->click();
                not_("roster hours \"%s\": box \"%s\", message \"%s\"\n", saat, qPrintable(yazilan),
                            qPrintable(sonMesaj()));
                EXPECT_EQ(nobetSayisi(), 0) << saat;
                EXPECT_FALSE(sonMesaj().isEmpty()) << saat;
                EXPECT_EQ(f.txt_No->text(), "101");
            }
            yaz(f.bytNobetSaati, QStringLiteral("8"));
            for (const char* tarih : {"31022027", "01012020", "3112"}) {
                p_.clear();
                yaz(f.msk_tarih, QString::fromUtf8(tarih));
                p_.answerMessage(sys::vbOK);
                p_.answerMessage(sys::vbOK);
                f.cmd_save->click();
                not_("roster date \"%s\": box \"%s\", message \"%s\"\n", tarih,
                            qPrintable(f.msk_tarih->vbText()), qPrintable(sonMesaj()));
                EXPECT_EQ(nobetSayisi(), 0) << tarih;
                EXPECT_FALSE(sonMesaj().isEmpty()) << tarih;
            }
            p_.clear();
            yaz(f.msk_tarih, QStringLiteral("01122026"));
            QTest::keyClick(f.msk_tarih, Qt::Key_Tab);
            if (f.txt_No->text().isEmpty()) {  // a new date empties the holder: enter it again
                nobetSec(1);
                yaz(f.txt_No, QStringLiteral("101"));
                QTest::keyClick(f.txt_No, Qt::Key_Return);
                f.cmbNobetciOgretmenTipi->setCurrentIndex(1);
                yaz(f.bytNobetSaati, QStringLiteral("8"));
            }
        }
        f.cmd_save->click();
        ASSERT_EQ(p_.count(), 0) << k << qPrintable(sonMesaj());
    }
    EXPECT_EQ(nobetSayisi("GR_Turu='G' AND GR_Tarih=?", {QDate(2026, 12, 1)}), kGunlukGorevli);
    EXPECT_EQ(f.roster().maxRows(), kGunlukGorevli);
    // A holder number nobody has.
    nobetSec(9);
    yaz(f.txt_No, QStringLiteral("999"));
    QTest::keyClick(f.txt_No, Qt::Key_Return);
    f.cmbNobetciOgretmenTipi->setCurrentIndex(2);
    p_.answerMessage(sys::vbOK);
    p_.answerMessage(sys::vbOK);
    f.cmd_save->click();
    not_("roster holder 999: message \"%s\"\n", qPrintable(sonMesaj()));
    EXPECT_EQ(f.roster().maxRows(), kGunlukGorevli);
    p_.clear();
    resim(f, "P1_gunun_nobetleri");
    // A student duty by boarding number.
    f.cmb_nobet[0]->setCurrentIndex(0);
    nobetSec(10);
    yaz(f.txt_No, QString::number(1001));
    QTest::keyClick(f.txt_No, Qt::Key_Return);
    EXPECT_FALSE(f.txt_nobetci->text().isEmpty());
    yaz(f.bytNobetSaati, QStringLiteral("2"));
    f.cmd_save->click();
    ASSERT_EQ(p_.count(), 0) << qPrintable(sonMesaj());
    EXPECT_EQ(nobetSayisi("GR_Turu='O'"), 1);
    p_.answerMessage(sys::vbNo);
    f.Command3->click();
    p_.clear();
}

// The rest of the month on the quick entry, a date at a time.
void NobetGezintisi::hizliGiristenGir()
{
    SCOPED_TRACE("quick entry");
    frm_nobet_yerleri_tanimlama_hizli f;
    f.show();
    grid::Grid& g = f.sp1();
    using namespace duty::hizli;
    for (int gun = 1; gun <= 31; ++gun) {
        yaz(f.msk_tarih, QString::number(gun).rightJustified(2, u'0') + QStringLiteral("122026"));
        QTest::keyClick(f.msk_tarih, Qt::Key_Tab);
        f.Command1->setFocus();
        f.Command1->click();
        const int onceki = g.maxRows();
        if (gun == 1) {
            ASSERT_EQ(onceki, kGunlukGorevli + 1);  // the roster's rows of the day
        }
        const int gorevliSay = gun == 1 ? 0 : kGunlukGorevli;
        for (int i = 0; i < gorevliSay + kGunlukOgrenci - (gun == 1); ++i) {
            f.Command4->click();
            const int r = g.maxRows();
            const bool ogrenci = i >= gorevliSay;
            g.pickComboItem(r, Tur, ogrenci ? 0 : 1);
            const int k = ogrenci ? i - gorevliSay : i;
            // Students on slots 11.., staff on slots 1..5, each holder once a day.
            g.pickComboItem(r, Zaman, ogrenci ? 10 + (k + gun) % 30 : k);
            if (ogrenci) {
                g.pickComboItem(r, Adi, (k + gun + (gun == 1)) % kOgrenci);
            } else {
                // Belletmen from staff 1-8, nöbetçi teachers from 9-14, in turn.
                const int kisi = k < 2 ? (gun * 2 + k) % 8 : 8 + (gun * 3 + k - 2) % 6;
                g.pickComboItem(r, Adi, kisi);
                g.pickComboItem(r, GorevliTuru, k < 2 ? 0 : 1);
            }
            g.setText(r, Saat, ogrenci ? QStringLiteral("2") : (k < 2 ? QStringLiteral("8") : QStringLiteral("6")));
        }
        if (gun == 2) {
            // Hours a user may type, a date typed over, a pair twice.
            const int r = g.maxRows();
            for (const char* saat : {"8 saat", "7,5", "256"}) {
                p_.clear();
                g.setText(r, Saat, QString::fromUtf8(saat));
                p_.answerMessage(sys::vbOK);
                EXPECT_FALSE(f.Kaydet()) << saat;
                not_("quick hours \"%s\": \"%s\"\n", saat, qPrintable(sonMesaj()));
                EXPECT_FALSE(sonMesaj().isEmpty());
                EXPECT_TRUE(f.hasUnsavedChanges());
            }
            g.setText(r, Saat, QStringLiteral("2"));
            p_.clear();
            g.setText(r, Tarih, QStringLiteral("03.12.2026"));
            p_.answerMessage(sys::vbOK);
            EXPECT_FALSE(f.Kaydet());
            not_("quick other date: \"%s\"\n", qPrintable(sonMesaj()));
            g.setText(r, Tarih, QStringLiteral("02.12.2026"));
            EXPECT_EQ(nobetSayisi("GR_Tarih>=?", {QDate(2026, 12, 2)}), 0);
            p_.clear();
        }
        ASSERT_TRUE(f.Kaydet()) << gun << qPrintable(sonMesaj());
        ASSERT_EQ(g.maxRows(), kGunlukGorevli + kGunlukOgrenci) << gun;
    }
    EXPECT_EQ(nobetSayisi(), 31 * (kGunlukGorevli + kGunlukOgrenci));
    for (int r = 1; r <= g.maxRows(); r += 4) g.setText(r, Sec, QStringLiteral("1"));
    resim(f, "P7_hizli");
    auto d = f.ListeHazirla();
    d->run();
    pdf(*d, "P7_arteslim");
    f.Command2->click();
}

void NobetGezintisi::aylikGorunumler(const char* ek)
{
    SCOPED_TRACE("month views");
    frmogretmennobet o;
    yaz(o.msk_tarih, QStringLiteral("14122026"));
    o.Spread3Doldur();
    EXPECT_EQ(o.Spread2().maxRows(), 31 * kGunlukGorevli);
    resim(o, (std::string("P5_ogretmen") + ek).c_str());
    auto ol = o.ListeHazirla();
    ol->run();
    pdf(*ol, (std::string("P5_arogretmennobetlistesi2") + ek).c_str());
    frmogrencinobet s;
    yaz(s.msk_tarih, QStringLiteral("14122026"));
    s.Spread3Doldur();
    EXPECT_EQ(s.Spread2().maxRows(), 31 * kGunlukOgrenci);
    resim(s, (std::string("P8_ogrenci") + ek).c_str());
    auto sl = s.ListeHazirla();
    sl->run();
    pdf(*sl, (std::string("P8_arogrencinobetlistesi2") + ek).c_str());
    // A date that is none.
    p_.clear();
    yaz(s.msk_tarih, QStringLiteral("45132026"));
    p_.answerMessage(sys::vbOK);
    s.Spread3Doldur();
    not_("month view date 45.13.2026: rows %d, message \"%s\"\n", s.Spread2().maxRows(), qPrintable(sonMesaj()));
    p_.clear();
}

void NobetGezintisi::aylikMektup(const char* ek)
{
    SCOPED_TRACE("monthly letter");
    frmAylikNobOgretmenListesi2 f;
    EXPECT_EQ(p_.count(), 0) << qPrintable(sonMesaj());
    EXPECT_EQ(f.cmbListelenecekAylar->currentText(), QString::fromUtf8("ARALIK"));
    grid::Grid& g = f.spread();
    ASSERT_EQ(g.maxRows(), 31);
    EXPECT_EQ(g.backColor(25, 2), 0x0000FFu);  // the holiday, its duties named
    EXPECT_EQ(g.backColor(24, 2), 0xE6FFFFu);
    resim(f, (std::string("P6_liste") + ek).c_str());
    if (std::string(ek).empty()) {
        f.Cmd_Metin->click();
        f.rtf_ust->setHtml(QString::fromUtf8(
            "<p>{CALISMAYILI} eğitim öğretim yılı <b>{AYADI}</b> ayında pansiyonda görev alacak belletmen ve "
            "nöbetçi öğretmenler aşağıda gösterilmiştir. Gereğini rica ederim.</p>"));
        f.rtf_alt->setHtml(QString::fromUtf8(
            "<p align=center><b>{OKULMUDURU}</b><br>Okul Müdürü</p><p>Müdür Yardımcısı: {MUDURYRDADI}</p>"));
        f.rtf_ust->document()->setModified(true);
        f.rtf_alt->document()->setModified(true);
        resim(f, "P6_metinler");
        f.cmdKapat->click();
        EXPECT_FALSE(f.hasUnsavedChanges());
    }
    // The row button: the roster for the day, a nöbetçi teacher added there.
    QTimer::singleShot(0, [this] {
        auto* r = qobject_cast<frm_nobet_yerleri_tanimlama*>(QApplication::activeModalWidget());
        if (!r) return;
        EXPECT_EQ(r->msk_tarih->vbText(), "20.12.2026");
        EXPECT_EQ(r->mod(), NobetVermeModu::Liste2);
        r->cmd_nobetsec->click();
        grid::Grid& n = *r->sp_nobet->grid();
        for (int s = 1; s <= n.maxRows(); ++s)
            if (n.text(s, 1) == "6") n.dblClick(1, s);
        yaz(r->txt_No, QStringLiteral("120"));
        QTest::keyClick(r->txt_No, Qt::Key_Return);
        r->cmbNobetciOgretmenTipi->setCurrentIndex(2);
        yaz(r->bytNobetSaati, QStringLiteral("4"));
        resim(*r, "P1_liste2");
        r->cmd_save->click();
        r->Command3->click();
    });
    const qint64 once = nobetSayisi();
    g.pressButton(20, 4);
    EXPECT_EQ(nobetSayisi(), once + 1);
    EXPECT_TRUE(g.text(20, 6).contains(alan(yil_, "SELECT G_Adi FROM Gorevli WHERE G_Sicil_No=120"))) << qPrintable(g.text(20, 6));
    yil_.execute(u"DELETE FROM Nobet WHERE GR_No=120");
    f.ListeyiYenile();
    auto r = f.RaporHazirla();
    r->run();
    pdf(*r, (std::string("P6_mektup") + ek).c_str());
    f.cmbSayfaEbat->setCurrentIndex(1);
    auto dar = f.RaporHazirla();
    dar->run();
    pdf(*dar, (std::string("P6_mektup_dar") + ek).c_str());
    p_.answerMessage(sys::vbNo);
    f.cmdCikis->click();
    p_.clear();
}

void NobetGezintisi::cizelge(const char* ek)
{
    SCOPED_TRACE("chart");
    frmAylikNobOgretmenListesi f;
    resim(f, (std::string("P6_cizelge_ekrani") + ek).c_str());
    auto r = f.CizelgeyiHazirla();
    ASSERT_TRUE(r);
    EXPECT_EQ(p_.count(), 0) << qPrintable(sonMesaj());
    r->run();
    pdf(*r, (std::string("P6_cizelge") + ek).c_str());
}

// Place 1 has slot 1 and staff 101 on it: refused. Place 30 renumbered to 45.
void NobetGezintisi::yerSilVeDegistir()
{
    SCOPED_TRACE("place delete and change");
    frm_gorevyerleri_tanimlama f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.izgara().click(1, 1);
    p_.answerMessage(sys::vbYes);
    p_.answerMessage(sys::vbOK);
    tus(Qt::Key_F3);
    not_("place 1 delete: \"%s\"\n", qPrintable(sonMesaj()));
    EXPECT_TRUE(sonMesaj().contains(QStringLiteral("Nöbet No: 1"))) << qPrintable(sonMesaj());
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM GorevYeri"), kYer);
    p_.clear();
    int satir = 0;
    for (int r = 1; r <= f.izgara().maxRows(); ++r)
        if (f.izgara().text(r, 1) == "30") satir = r;
    ASSERT_GT(satir, 0);
    f.izgara().click(1, satir);
    f.izgara().setActiveCell(satir, 1);
    tus(Qt::Key_F5);
    EXPECT_EQ(f.gecerliYer(), "30");
    ASSERT_TRUE(f.Frm_Degistir->isVisible());
    sec(f.Cmb_D_Bina[0], bina(29));
    sec(f.Cmb_D_Bina[1], kat(29));
    sec(f.Cmb_D_Bina[2], odaNo(29));
    yaz(f.txt_Y_GY_No, QStringLiteral("45"));
    yaz(f.txt_Y_GY_Adi, QString::fromUtf8("Bahçe Kapısı \"B\""));
    resim(f, "T4_degistir");
    f.Cmd_Tamam->click();
    EXPECT_EQ(p_.count(), 0) << qPrintable(sonMesaj());
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM NobetZaman WHERE NB_Yeri_No=45"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=130"), 45);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM GorevYeri WHERE GY_No=30"), 0);
    f.cmd_cikis->click();
    p_.clear();
}

TEST_F(NobetGezintisi, BirAyinNobetleriEkranlardanGirilirListelenirVeArsivdeDeCalisir)
{
    yerleriGir();
    zamanlariGir();
    gorevlileriGir();
    rosterdanGir();
    hizliGiristenGir();
    nobetListesi("");
    aylikGorunumler("");
    ogrenciCizelgesi();
    aylikMektup("");
    cizelge("");
    yerSilVeDegistir();

    // Archive mode: the same screens show the year file's places, slots and
    // duties; the archive file gets nothing.
    arsivModu(true);
    {
        frm_gorevyerleri_tanimlama yer;
        EXPECT_EQ(yer.izgara().maxRows(), kYer);
        Frm_Nobet_zamanlari_girisi zaman;
        EXPECT_EQ(zaman.izgara().maxRows(), kZaman);
        resim(zaman, "T5_arsiv");
        frm_nobet_yerleri_tanimlama r(QStringLiteral("P1"));
        r.show();
        QCoreApplication::processEvents();
        r.cmb_nobet[0]->setCurrentIndex(1);
        EXPECT_EQ(r.roster().maxRows(), kGunlukGorevli);
        resim(r, "P1_arsiv");
        // The staff screen: a number, its duties, the next person.
        Frm_Gorevli_Bilgi_Grs g6;
        g6.show();
        yaz(g6.txtGorevli_Bilgisi[0], QStringLiteral("101"));
        g6.NumaraGirildi();
        EXPECT_EQ(g6.txtGorevli_Bilgisi[1]->text(), gorevliAdi(0));
        EXPECT_GT(g6.Spr_Nobet_Goster->grid()->maxRows(), 0);
        resim(g6, "G6_gorevli_arsiv");
        QTest::mouseClick(g6.Cmd_Sonraki, Qt::LeftButton);
        EXPECT_EQ(g6.txtGorevli_Bilgisi[0]->text(), "102");
        // The duty entry grid that no menu opens: every duty of the year file.
        Frm_Nobet_Bilgi_Giris e;
        e.Cmd_Goster_Click();
        EXPECT_EQ(e.izgara().maxRows() >= 31 * (kGunlukGorevli + kGunlukOgrenci), true) << e.izgara().maxRows();
        resim(e, "Frm_Nobet_Bilgi_Giris_arsiv");
        frm_nobet_yerleri_tanimlama_hizli h;
        yaz(h.msk_tarih, QStringLiteral("14122026"));
        h.Command1->setFocus();
        h.Command1->click();
        EXPECT_EQ(h.sp1().maxRows(), kGunlukGorevli + kGunlukOgrenci);
    }
    nobetListesi("_arsiv");
    aylikGorunumler("_arsiv");
    aylikMektup("_arsiv");
    cizelge("_arsiv");
    EXPECT_EQ(sayi(arsiv_, "SELECT COUNT(*) FROM Nobet"), 0);
    EXPECT_EQ(sayi(arsiv_, "SELECT COUNT(*) FROM GorevYeri"), 0);
    arsivModu(false);
}

}  // namespace
}  // namespace dutytest
