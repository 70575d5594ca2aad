#include "leave/ui/Frm_EvciIzinTakibi.h"

#include "attendance/GunDizisi.h"
#include "core/Tarih.h"
#include "leave/ui/EvciSecimPaneli.h"
#include "leave/ui/IzinEkranlari.h"
#include "platform/forms/AccessKeys.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/leave/EvciFixture.h"
#include "tests/support/OnizlemeYakala.h"
#include "tests/support/KlavyeYazimi.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QSet>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace leave;
using namespace leave::evci;

namespace {

using testsupport::kYil;

class Frm_EvciIzinTakibiTest : public leavetest::EvciFixture {
protected:
    void SetUp() override
    {
        EvciFixture::SetUp();
        saat_.setToday(QDate(2026, 12, 14));  // a Monday
        core::oturum().YazmaYetkileri = {{"P10", "1"}};
        core::oturum().TamGun = true;
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        ornekYurt(yil_);
    }
    void TearDown() override
    {
        use_.reset();
        EvciFixture::TearDown();
    }
    int satir(Frm_EvciIzinTakibi& f, qint64 no)
    {
        for (int r = 1; r <= f.spread().maxRows(); ++r)
            if (f.spread().text(r, KonaklikNo) == QString::number(no))
                return r;
        return 0;
    }
    QString sabah(qint64 no)
    {
        return yil_.scalar("SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}).asString();
    }
    int S(const QDate& d) { return core::OkulYiliGunSirasi(d, kYil); }
    // A roll-call row of `no` whose morning string holds `kod` on `gun` alone.
    void sabahKodu(qint64 no, const QDate& gun, QChar kod)
    {
        QString d(374, u' ');
        d[S(gun) - 1] = kod;
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah) VALUES (?, ?)", {no, d},
                     db::FailOnError);
    }
    // The students of building A, listed as the clerk asks for them.
    static void listele(Frm_EvciIzinTakibi& f)
    {
        f.panel->cmb_binano_katno[0]->setEditText("A");
        f.panel->Cmd_Goster->click();
    }

    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(Frm_EvciIzinTakibiTest, AcilisVarsayilanlariKayitli)
{
    saat_.setToday(QDate(2026, 12, 17));  // a Thursday
    EXPECT_TRUE(Ekranlar().contains("Frm_EvciIzinTakibi"));
    EXPECT_EQ(EkraninDugumu("Frm_EvciIzinTakibi"), "P10");
    Frm_EvciIzinTakibi f;
    EXPECT_EQ(f.windowTitle(), "EVCİ ÖĞRENCİ İZİN TAKİBİ");
    EXPECT_EQ(f.mskIzinBaslamaTarihi->vbText(), "11.12.2026");
    EXPECT_EQ(f.mskIzinBitisTarihi->vbText(), "17.12.2026");
    EXPECT_EQ(f.msk_tarih->vbText(), "17.12.2026");
    const grid::Grid& v = *f.SPR_TARIH->grid();
    EXPECT_EQ(v.text(1, 2), "11.12.2026");
    EXPECT_EQ(v.text(1, 5), "14.12.2026");
    EXPECT_EQ(v.text(2, 3), "07:00");
    EXPECT_EQ(f.spread().maxRows(), 0);
    EXPECT_EQ(f.panel->Cmd_Bas_Goster->text(), "Öğrenci Bul (F10)");
    EXPECT_EQ(f.panel->cmb_binano_katno[0]->count(), 2);
    EXPECT_FALSE(f.degisiklikVar());
    // The list date: Enter on a wrong date says so; an empty box is fine.
    f.msk_tarih->setVbText("31.02.2026");
    p_.answerMessage(sys::vbOK);
    QTest::keyClick(f.msk_tarih, Qt::Key_Return);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.records().at(0).title, "Yanlış Tarih");
    f.msk_tarih->setVbText("__.__.____");
    EXPECT_TRUE(f.ListeTarihiniDenetle());
    EXPECT_EQ(p_.count(), 1);
}

TEST_F(Frm_EvciIzinTakibiTest, HaftaSonuCiktiDonduKaydetVeDevamsizlik)
{
    // 100 has an absence "D" on the Friday: it keeps it and is named.
    sabahKodu(100, QDate(2026, 12, 11), u'D');
    Frm_EvciIzinTakibi f;
    listele(f);
    grid::Grid& g = f.spread();
    ASSERT_EQ(g.maxRows(), 6);
    EXPECT_EQ(g.text(1, Sec), "0");  // the list starts unticked
    // "Çıktı" of 100 and 107 by a click: the defaults of their weekday.
    g.click(Cikti, satir(f, 100));
    g.click(Cikti, satir(f, 107));
    EXPECT_EQ(g.text(satir(f, 100), CikisTarihi), "11.12.2026");
    EXPECT_EQ(g.text(satir(f, 107), CikisTarihi), "12.12.2026");
    EXPECT_EQ(g.text(satir(f, 107), CikisSaati), "07:00");
    EXPECT_TRUE(f.degisiklikVar());
    p_.answerMessage(sys::vbYes);
    f.Cmd_Kaydet->click();
    EXPECT_FALSE(f.degisiklikVar());
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM EvciIzinleri"), 2);
    EXPECT_EQ(p_.last().text, Frm_EvciIzinTakibi::kKaydedildiMesaji);  // the save is confirmed
    // Back on Sunday: "DÖNÜŞ İşle" on the ticked rows that left.
    f.tumunuIsaretle(true);
    EXPECT_TRUE(f.picDeselect->isVisibleTo(&f));
    g.setText(satir(f, 107), Sec, "0");
    f.CMD_DONUS_ISLE->click();
    EXPECT_EQ(g.text(satir(f, 100), DonusTarihi), "13.12.2026");
    EXPECT_EQ(g.text(satir(f, 107), Dondu), "0");
    EXPECT_EQ(g.text(satir(f, 90), Dondu), "0");  // never left
    if (qEnvironmentVariableIsSet("KONAKLIK_LEAVE_PNG")) {
        f.resize(f.size());
        f.show();
        f.panel->spread->showCell(1, 1);
        EXPECT_TRUE(f.grab().save(qEnvironmentVariable("KONAKLIK_LEAVE_PNG") + "/Frm_EvciIzinTakibi.png"));
    }
    // The run first offers the change for saving, then marks the ticked rows.
    p_.answerMessage(sys::vbYes);   // save the change?
    p_.answerMessage(sys::vbYes);   // the save's own question
    p_.answerMessage(sys::vbYes);   // the run's question
    p_.answerMessage(sys::vbOK);    // students whose codes were kept
    f.Cmd_Kaydet_Devamsizlik->click();
    EXPECT_EQ(p_.pending(), 0);
    EXPECT_TRUE(p_.records().last().text.contains("100"));
    EXPECT_EQ(yil_.scalar("SELECT Dondu FROM EvciIzinleri WHERE Konaklik_No=100").asString(), "1");
    EXPECT_EQ(attendance::GunKodu(sabah(100), S(QDate(2026, 12, 11))), "D");
    EXPECT_EQ(attendance::GunKodu(sabah(100), S(QDate(2026, 12, 12))), "E");
    EXPECT_EQ(attendance::GunKodu(sabah(100), S(QDate(2026, 12, 13))), "E");
    EXPECT_EQ(attendance::GunKodu(sabah(100), S(QDate(2026, 12, 14))), "");
    // 107 was not ticked: nothing written for it.
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=107"), 0);
}

TEST_F(Frm_EvciIzinTakibiTest, ListedenSonraDegisenAralikKaydedilmez)
{
    // 100 left last weekend too; the grid lists this week only.
    yil_.execute("INSERT INTO EvciIzinleri (Konaklik_No, Cikti, CikisTarihi, Dondu) VALUES (100, '1', ?, '1')",
                 {QDate(2026, 12, 4)}, db::FailOnError);
    Frm_EvciIzinTakibi f;
    f.panel->cmb_binano_katno[0]->setEditText("A");
    f.panel->Cmd_Goster->click();
    grid::Grid& g = f.spread();
    g.click(Cikti, satir(f, 107));
    ASSERT_TRUE(f.degisiklikVar());
    // The start box widened to the week before, then "Kaydet" and, after the
    // question, "Öğrenci Göster": neither may clear last weekend's departure.
    f.mskIzinBaslamaTarihi->setVbText("01.12.2026");
    p_.clear();
    p_.answerMessage(sys::vbOK);
    f.Cmd_Kaydet->click();
    p_.answerMessage(sys::vbYes);  // save the change?
    p_.answerMessage(sys::vbOK);
    f.panel->Cmd_Goster->click();
    ASSERT_EQ(p_.count(), 3);
    EXPECT_EQ(p_.pending(), 0);
    EXPECT_TRUE(p_.records().at(0).text.contains("08.12.2026 - 14.12.2026")) << qPrintable(p_.records().at(0).text);
    EXPECT_EQ(p_.records().at(2).text, p_.records().at(0).text);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM EvciIzinleri WHERE Konaklik_No=100"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM EvciIzinleri WHERE Konaklik_No=107"), 0);
    EXPECT_TRUE(f.degisiklikVar());
    EXPECT_EQ(g.text(satir(f, 107), Cikti), "1");  // the grid was not replaced
    // The attendance run would clear the marks of the new range from the
    // students who stayed: refused the same way, nothing written.
    f.tumunuIsaretle(true);
    p_.clear();
    p_.answerMessage(sys::vbNo);   // save the change? no
    p_.answerMessage(sys::vbYes);  // the run's question
    p_.answerMessage(sys::vbOK);
    f.Cmd_Kaydet_Devamsizlik->click();
    EXPECT_EQ(p_.pending(), 0);
    EXPECT_TRUE(p_.last().text.contains("Öğrenci Göster"));
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik"), 0);
    // The list printed now is titled with the range of the departures it
    // shows, not with the changed box.
    p_.clear();
    const QString sayfa = rpt::dump(testsupport::onizlemeyiYakala([&] { f.ListeAl(); }, "EvciIzin", QString()));
    EXPECT_TRUE(sayfa.contains("08.12.2026")) << qPrintable(sayfa.left(600));
    EXPECT_FALSE(sayfa.contains("01.12.2026"));
    // The listed range back in the box: the save goes through.
    f.mskIzinBaslamaTarihi->setVbText("08.12.2026");
    g.click(Cikti, satir(f, 107));
    g.click(Cikti, satir(f, 107));
    ASSERT_EQ(g.text(satir(f, 107), Cikti), "1");
    p_.clear();
    p_.answerMessage(sys::vbYes);
    f.Cmd_Kaydet->click();
    EXPECT_FALSE(f.degisiklikVar());
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM EvciIzinleri WHERE Konaklik_No=100"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM EvciIzinleri WHERE Konaklik_No=107"), 1);
}

// The commands under the grid open by their keys, each letter once in the
// window, and Ctrl+Tab from the grid goes on to them, not back to the top.
TEST_F(Frm_EvciIzinTakibiTest, KomutlarTuslarlaVeIzgaradanCtrlTabKomutlara)
{
    Frm_EvciIzinTakibi f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QSet<QChar> harfler;
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&f)) continue;
        const QChar h = forms::accessLetter(b->text());
        if (h.isNull()) continue;
        EXPECT_FALSE(harfler.contains(h)) << qPrintable(b->text());
        harfler.insert(h);
    }
    for (QPushButton* b : {f.picSelect, f.CMD_CIKIS_ISLE, f.CMD_DONUS_ISLE, f.Cmd_Kaydet})
        EXPECT_FALSE(forms::accessLetter(b->text()).isNull()) << qPrintable(b->text());
    EXPECT_FALSE(forms::accessLetter(f.picDeselect->text()).isNull());
    EXPECT_FALSE(harfler.contains(forms::accessLetter(f.picDeselect->text())));

    f.panel->cmb_binano_katno[0]->setEditText("A");
    f.panel->Cmd_Goster->click();
    ASSERT_GT(f.spread().maxRows(), 0);
    f.panel->spread->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.picSelect)
        << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() + " "
                                                        + QApplication::focusWidget()->metaObject()->className()
                                                  : QString());
    f.panel->spread->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.panel->Cmd_Goster);
}

TEST_F(Frm_EvciIzinTakibiTest, YetkisizDevamsizlikIslemeYalnizYetkiMesaji)
{
    Frm_EvciIzinTakibi f;
    f.panel->cmb_binano_katno[0]->setEditText("A");
    f.panel->Cmd_Goster->click();
    f.tumunuIsaretle(true);
    core::oturum().YazmaYetkileri = {{"P10", "0"}};
    const qint64 once = sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik");
    p_.clear();
    p_.answerMessage(sys::vbOK);
    f.Cmd_Kaydet_Devamsizlik->click();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Programda değişiklik yapma yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz.");
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik"), once);
}

TEST_F(Frm_EvciIzinTakibiTest, KapanirkenSorarDurumSecenekleri)
{
    Frm_EvciIzinTakibi f;
    f.Opt_Durum[2]->setChecked(true);
    f.panel->Cmd_Goster->click();
    const int ilk = f.spread().maxRows();
    EXPECT_EQ(ilk, 8);
    f.spread().click(Cikti, 1);
    // Escape with a change: the screen's question; Cancel keeps it open.
    p_.answerMessage(sys::vbCancel);
    f.show();
    f.reject();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.records().at(0).title, "EVCİ DEĞİŞİKLİK KONTROL");
    // "Hayır" preselected, so Enter never saves; Cancel beside it.
    EXPECT_EQ(p_.records().at(0).buttons, sys::vbYesNoCancel);
    EXPECT_EQ(p_.records().at(0).defaultButton, 2);
    // A refused save (no valid start date) keeps the screen and the change.
    f.mskIzinBaslamaTarihi->setVbText("__.__.____");
    p_.answerMessage(sys::vbYes);
    p_.answerMessage(sys::vbOK);
    f.reject();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.degisiklikVar());
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM EvciIzinleri"), 0);
    p_.answerMessage(sys::vbNo);
    f.reject();
    EXPECT_FALSE(f.isVisible());
}

}  // namespace

namespace {

// The weekend's departure days in the leave times above the list.
void cikisGunleri(Frm_EvciIzinTakibi& f, const QString& cuma, const QString& cumartesi)
{
    f.SPR_TARIH->grid()->setText(1, 2, cuma);
    f.SPR_TARIH->grid()->setText(1, 3, cumartesi);
}

// The departures typed a week ahead: the attendance run passes them over
// and says so; the leave times corrected, "ÇIKIŞ İşle" takes them again and
// the run marks the weekend; pressed once more it says why nothing changed.
TEST_F(Frm_EvciIzinTakibiTest, IleridekiCikisSoylenirDuzeltilenCikisYenidenIslenir)
{
    Frm_EvciIzinTakibi f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.panel->cmb_binano_katno[0]->setEditText("A");
    f.panel->Cmd_Goster->click();
    grid::Grid& g = f.spread();
    g.setText(satir(f, 100), Sec, "1");
    g.setText(satir(f, 107), Sec, "1");
    f.panel->spread->setFocus();
    cikisGunleri(f, "18.12.2026", "19.12.2026");
    testsupport::erisimTusunaBas(f.CMD_CIKIS_ISLE);
    EXPECT_EQ(g.text(satir(f, 100), CikisTarihi), "18.12.2026");
    EXPECT_EQ(g.text(satir(f, 107), CikisTarihi), "19.12.2026");

    p_.clear();
    p_.answerMessage(sys::vbNo);   // save the change? no
    p_.answerMessage(sys::vbYes);  // the run's question
    p_.answerMessage(sys::vbOK);
    testsupport::erisimTusunaBas(f.Cmd_Kaydet_Devamsizlik);
    EXPECT_EQ(p_.pending(), 0);
    ASSERT_EQ(p_.count(), 3);
    EXPECT_TRUE(p_.last().text.contains("Hiçbir öğrencinin devamsızlık bilgisine evci işlenmedi"))
        << qPrintable(p_.last().text);
    EXPECT_TRUE(p_.last().text.contains("100 Bora Ak (çıkış 18.12.2026)")) << qPrintable(p_.last().text);
    EXPECT_TRUE(p_.last().text.contains("107 Ilgın İnce (çıkış 19.12.2026)")) << qPrintable(p_.last().text);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik"), 0);

    // The leave times corrected to the weekend gone by: the ticked rows take them.
    cikisGunleri(f, "11.12.2026", "12.12.2026");
    p_.clear();
    f.panel->spread->setFocus();
    testsupport::erisimTusunaBas(f.CMD_CIKIS_ISLE);
    EXPECT_EQ(p_.count(), 0);
    EXPECT_EQ(g.text(satir(f, 100), CikisTarihi), "11.12.2026");
    EXPECT_EQ(g.text(satir(f, 107), CikisTarihi), "12.12.2026");
    EXPECT_TRUE(f.degisiklikVar());
    // Once more: nothing to change, and it says so.
    p_.answerMessage(sys::vbOK);
    testsupport::erisimTusunaBas(f.CMD_CIKIS_ISLE);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains("zaten")) << qPrintable(p_.last().text);

    p_.clear();
    p_.answerMessage(sys::vbNo);   // save the change? no
    p_.answerMessage(sys::vbYes);  // the run's question
    testsupport::erisimTusunaBas(f.Cmd_Kaydet_Devamsizlik);
    EXPECT_EQ(p_.pending(), 0);
    EXPECT_EQ(attendance::GunKodu(sabah(100), S(QDate(2026, 12, 11))), "e");
    EXPECT_EQ(attendance::GunKodu(sabah(100), S(QDate(2026, 12, 13))), "E");
    EXPECT_EQ(attendance::GunKodu(sabah(107), S(QDate(2026, 12, 12))), "e");
}

// The attendance run says what it did: how many students it marked and
// how many who stayed it cleared; run again it says that nothing changed.
TEST_F(Frm_EvciIzinTakibiTest, DevamsizlikIslemeNeYaptiginiSoyler)
{
    // 90 stayed home, but an old mark of the weekend is on him.
    sabahKodu(90, QDate(2026, 12, 12), u'E');
    Frm_EvciIzinTakibi f;
    listele(f);
    grid::Grid& g = f.spread();
    for (const qint64 no : {100, 107})
        g.setText(satir(f, no), Sec, "1");
    cikisGunleri(f, "11.12.2026", "12.12.2026");
    f.CMD_CIKIS_ISLE->click();
    g.setText(satir(f, 90), Sec, "1");
    ASSERT_EQ(g.text(satir(f, 100), CikisTarihi), "11.12.2026");
    ASSERT_EQ(g.text(satir(f, 90), CikisTarihi), "");
    struct Calisma {
        const char* ne;
        QStringList soylenen;
    };
    const Calisma calismalar[] = {
        {"first run",
         {"2 öğrencinin devamsızlık bilgilerine evci işlendi.",
          "Evci çıkmayan 1 öğrencinin devamsızlık bilgilerinden evci kaldırıldı."}},
        {"the same again",
         {"Seçilen 3 öğrencinin devamsızlık bilgileri bu tarihler için zaten böyle işli; hiçbir öğrencinin "
          "devamsızlık bilgisi değiştirilmedi."}},
    };
    for (const Calisma& c : calismalar) {
        SCOPED_TRACE(c.ne);
        p_.clear();
        if (f.degisiklikVar())
            p_.answerMessage(sys::vbNo);   // save the change? no
        p_.answerMessage(sys::vbYes);      // the run's question
        f.Cmd_Kaydet_Devamsizlik->click();
        EXPECT_EQ(p_.pending(), 0);
        ASSERT_GE(p_.count(), 1);
        EXPECT_EQ(p_.last().title, "EVCİ DEVAMSIZLIK İŞLEME");
        for (const QString& parca : c.soylenen)
            EXPECT_TRUE(p_.last().text.contains(parca)) << qPrintable(p_.last().text);
        EXPECT_EQ(attendance::GunKodu(sabah(100), S(QDate(2026, 12, 11))), "e");
        EXPECT_EQ(attendance::GunKodu(sabah(107), S(QDate(2026, 12, 12))), "e");
        EXPECT_EQ(attendance::GunKodu(sabah(90), S(QDate(2026, 12, 12))), "");
    }
}

// A row that has come back keeps its departure and return, and is named;
// nobody ticked is said too.
TEST_F(Frm_EvciIzinTakibiTest, CikisIsleDonenleriVeSecilmeyeniSoyler)
{
    Frm_EvciIzinTakibi f;
    f.panel->cmb_binano_katno[0]->setEditText("A");
    f.panel->Cmd_Goster->click();
    grid::Grid& g = f.spread();
    p_.answerMessage(sys::vbOK);
    f.CMD_CIKIS_ISLE->click();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains("seçilmedi")) << qPrintable(p_.last().text);
    g.setText(satir(f, 100), Sec, "1");
    f.CMD_CIKIS_ISLE->click();
    f.CMD_DONUS_ISLE->click();
    ASSERT_EQ(g.text(satir(f, 100), DonusTarihi), "13.12.2026");
    cikisGunleri(f, "04.12.2026", "05.12.2026");
    p_.clear();
    p_.answerMessage(sys::vbOK);
    f.CMD_CIKIS_ISLE->click();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains("100 Bora Ak")) << qPrintable(p_.last().text);
    EXPECT_EQ(g.text(satir(f, 100), CikisTarihi), "11.12.2026");
    EXPECT_EQ(g.text(satir(f, 100), DonusTarihi), "13.12.2026");
}

}  // namespace
