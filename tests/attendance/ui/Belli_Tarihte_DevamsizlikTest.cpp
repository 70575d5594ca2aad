#include "attendance/TarihlerArasiDevamsizlikRaporu.h"
#include "attendance/EtutTarihlerArasiRaporu.h"
#include "attendance/TabelaYoklamasiRaporu.h"
#include "attendance/ui/Belli_Tarihte_Devamsizlik.h"
#include "attendance/ui/Belli_Tarihte_EtutDevamsizlik.h"
#include "attendance/ui/frM_Gunluk_Tabela_Yoklamasi.h"
#include "attendance/ui/DevamEkranlari.h"
#include "common/Frm_Ogr_Lst_Formu.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Document.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/KlavyeYazimi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace attendance;

namespace {

class IkiTarihEkraniTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        ogrenci(yil_, 1, u'D');
        ogrenci(arsiv_, 9, u'İ');
    }
    void TearDown() override
    {
        use_.reset();
        OgrenciFixture::TearDown();
    }
    void ogrenci(db::Database& v, qint64 no, QChar kod)
    {
        oda(v, "A", "1", "101");
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                  "VALUES (?, ?, 'Ad', 'Soyad', '9-A')", {no, 100 + no}, db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                  "A_Ogr_Yatak_No) VALUES (?, 'A', '1', '101', '1')", {no}, db::FailOnError);
        QString s(374, u' ');
        s[45] = kod;  // 15 October
        s[46] = kod;
        v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                  {no, s, QString(374, u' ')}, db::FailOnError);
    }
    static QByteArray ozet(const QString& yol)
    {
        QFile f(yol);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

}  // namespace

TEST_F(IkiTarihEkraniTest, ArsivModuTurlerVeYazdirma)
{
    EXPECT_TRUE(Ekranlar().contains("Belli_Tarihte_Devamsizlik"));
    EXPECT_EQ(EkraninDugumu("Belli_Tarihte_Devamsizlik"), "D4");
    Belli_Tarihte_Devamsizlik f;
    EXPECT_EQ(f.windowTitle(), "(3.7.2) İki Tarih Arası Devamsızlık Listesi");  // the program version in front
    EXPECT_TRUE(f.Chk_Tumu->isChecked());
    f.msk_tarih[0]->setVbText("15.10.2026");
    f.msk_tarih[1]->setVbText("15.10.2026");
    f.Command5_Click();
    ASSERT_EQ(f.liste().maxRows(), 1);
    EXPECT_EQ(f.liste().text(1, 2), "1");
    EXPECT_EQ(f.liste().text(1, 7), "D");

    // "İzinli" alone finds nothing in the year file: "Uygun Öğrenci Yok".
    f.Chk_Tumu->click();
    EXPECT_FALSE(f.Chk[0]->isChecked());
    f.Chk[4]->setChecked(true);
    f.Command5_Click();
    EXPECT_EQ(f.liste().maxRows(), 0);
    EXPECT_EQ(p_.last().text, "Uygun Öğrenci Yok");

    // A half-typed box is refused, not read as a slot.
    f.msk_tarih[1]->setVbText("16.10.20__");
    f.Command5_Click();
    EXPECT_EQ(p_.last().title, "Yanlış Tarih");
    f.msk_tarih[1]->setVbText("__.__.____");

    // The archive mode lists the archive; printing changes no file.
    arsivModu(true);
    f.Command5_Click();
    ASSERT_EQ(f.liste().maxRows(), 2);
    EXPECT_EQ(f.liste().text(1, 2), "9");
    EXPECT_EQ(f.liste().text(2, 6), "16.10.2026");
    f.Command4_Click();
    EXPECT_EQ(f.liste().text(2, 1), "1");
    EXPECT_EQ(f.Command4->text(), "Tümü İş&aretsiz");
    const QString yilYolu = yil_.path(), arsivYolu = arsiv_.path();
    yil_.close();
    arsiv_.close();
    const QByteArray once1 = ozet(yilYolu), once2 = ozet(arsivYolu);
    auto r = f.RaporHazirla();
    ASSERT_TRUE(r);
    r->run();
    EXPECT_EQ(r->pages().count(), 1);
    r.reset();
    EXPECT_EQ(ozet(yilYolu), once1);
    EXPECT_EQ(ozet(arsivYolu), once2);
}

TEST_F(IkiTarihEkraniTest, SeciciOkunanDosyayiListelerListeTarihiGercekTarih)
{
    // The picker lists the file the screen reads, in either mode; closed
    // without a choice it changes nothing.
    for (bool arsiv : {false, true}) {
        SCOPED_TRACE(arsiv);
        arsivModu(arsiv);
        Belli_Tarihte_Devamsizlik f;
        QList<qint64> listelenen;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<common::Frm_Ogr_Lst_Formu*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            for (const common::OgrenciSatiri& s : d->satirlar())
                listelenen << s.konaklikNo;
            d->reject();
        });
        f.Cmd_Bas_Goster->click();
        EXPECT_EQ(listelenen, QList<qint64>{arsiv ? 9 : 1});
        EXPECT_EQ(f.w_baslangic->text(), "");
    }

    // The list date: eight digits come back as a date; no date is refused
    // and nothing is printed.
    Belli_Tarihte_Devamsizlik f;
    f.msk_tarih[0]->setVbText("15.10.2026");
    f.msk_tarih[1]->setVbText("15.10.2026");
    f.Command5_Click();
    ASSERT_EQ(f.liste().maxRows(), 1);
    p_.clear();
    f.wliste_tarihi->setText("31022027");
    EXPECT_EQ(f.RaporHazirla(), nullptr);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Tarihi yanlış girdiniz.");
    EXPECT_EQ(p_.last().title, "Dikkat");
    f.wliste_tarihi->setText("20032027");
    EXPECT_TRUE(f.RaporHazirla());
    EXPECT_EQ(f.wliste_tarihi->text(), "20.03.2027");
    f.wliste_tarihi->clear();
    EXPECT_TRUE(f.RaporHazirla());
    EXPECT_EQ(p_.count(), 1);
}

// Every attendance screen that prints a date box prints an emptied box as
// nothing, never its placeholder.
TEST_F(IkiTarihEkraniTest, BosTarihKutusuYazdirilmaz)
{
    Belli_Tarihte_Devamsizlik d4;
    Belli_Tarihte_EtutDevamsizlik d16;
    frM_Gunluk_Tabela_Yoklamasi tabela;
    struct Ekran {
        const char* ad;
        std::function<std::unique_ptr<rpt::Report>()> rapor;
        QString baslik;   // the period title the list prints, "" when it has none
    };
    const Ekran ekranlar[] = {
        {"D4",
         [&]() -> std::unique_ptr<rpt::Report> {
             for (forms::DateBox* k : d4.msk_tarih) k->setVbText(forms::DateBox::emptyDate());
             d4.Command5_Click();
             return d4.RaporHazirla();
         },
         "TARİHLERİ ARASINDA DEVAMSIZLIK KAYDI BULUNAN ÖĞRENCİLER"},
        {"D16",
         [&]() -> std::unique_ptr<rpt::Report> {
             for (forms::DateBox* k : d16.msk_tarih) k->setVbText(forms::DateBox::emptyDate());
             d16.liste().setMaxRows(1);
             for (int c = 1; c <= 9; ++c) d16.liste().setText(1, c, c == 1 ? QStringLiteral("1") : QStringLiteral("x"));
             return d16.RaporHazirla();
         },
         "TARİHLERİ ARASINDA ETÜT DEVAMSIZLIK KAYDI BULUNAN ÖĞRENCİLER"},
        {"L16",
         [&]() -> std::unique_ptr<rpt::Report> {
             tabela.txtBelgeTarihi->setVbText(forms::DateBox::emptyDate());
             return tabela.RaporHazirla();
         },
         ""},
    };
    for (const Ekran& e : ekranlar) {
        SCOPED_TRACE(e.ad);
        std::unique_ptr<rpt::Report> r = e.rapor();
        ASSERT_TRUE(r);
        r->run();
        ASSERT_GE(r->pages().count(), 1) << qPrintable(r->lastError());
        const QString dokum = rpt::dump(r->pages());
        EXPECT_FALSE(dokum.contains(QStringLiteral("__.__"))) << qPrintable(dokum.left(2000));
        if (!e.baslik.isEmpty()) {
            EXPECT_TRUE(dokum.contains(u'"' + e.baslik + u'"')) << qPrintable(dokum.left(2000));
        }
    }
}

// The keys of the screen: Enter in a period box checks it and moves on;
// Enter moves through the place lists and the number range; the grid moves
// along the row with Enter, shows its focus colour and ticks with a box.
TEST_F(IkiTarihEkraniTest, TuslarVeIzgara)
{
    Belli_Tarihte_Devamsizlik f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.msk_tarih[0]);  // the screen opens in the first box
    const auto enter = [](QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        QCoreApplication::processEvents();
    };

    testsupport::klavyeyleYaz(f.msk_tarih[0], "15102026");
    enter(f.msk_tarih[0]);
    EXPECT_EQ(QApplication::focusWidget(), f.msk_tarih[1]);
    EXPECT_EQ(p_.count(), 0);

    // An empty box: Enter wants a date; the focus stays.
    p_.answerMessage(sys::vbOK);
    enter(f.msk_tarih[1]);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz.");
    EXPECT_EQ(p_.last().title, "Yanlış Tarih");
    EXPECT_EQ(QApplication::focusWidget(), f.msk_tarih[1]);
    // A date outside the school year: its message, the focus stays.
    testsupport::klavyeyleYaz(f.msk_tarih[1], "15102030");
    p_.answerMessage(sys::vbOK);
    enter(f.msk_tarih[1]);
    ASSERT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.last().text, "Eğitim Yılı İle Listenin Alınacağı Yıl Aynı Değil");
    EXPECT_EQ(QApplication::focusWidget(), f.msk_tarih[1]);
    testsupport::klavyeyleYaz(f.msk_tarih[1], "16102026");
    enter(f.msk_tarih[1]);
    EXPECT_EQ(QApplication::focusWidget(), f.cmb_binano_katno[0]);

    // Building, floor and room: Enter fills the next list and moves on.
    f.cmb_binano_katno[0]->setEditText("A");
    enter(f.cmb_binano_katno[0]);
    EXPECT_EQ(QApplication::focusWidget(), f.cmb_binano_katno[1]);
    EXPECT_GE(f.cmb_binano_katno[1]->findText("1"), 0);
    f.cmb_binano_katno[1]->setEditText("1");
    enter(f.cmb_binano_katno[1]);
    EXPECT_EQ(QApplication::focusWidget(), f.cmb_binano_katno[2]);
    EXPECT_GE(f.cmb_binano_katno[2]->findText("101"), 0);
    enter(f.cmb_binano_katno[2]);
    EXPECT_EQ(QApplication::focusWidget(), f.w_baslangic);
    enter(f.w_baslangic);
    EXPECT_EQ(QApplication::focusWidget(), f.w_bitis);
    // A half-typed box on Enter: its message, then the school-year check of
    // both boxes says what it finds.
    f.msk_tarih[0]->setVbText("15.10.2030");
    f.msk_tarih[1]->setVbText("16.10.20__");
    p_.answerMessage(sys::vbOK);
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.DonemKutusuDenetle(1, true));
    ASSERT_EQ(p_.count(), 4);
    EXPECT_EQ(p_.records().at(2).title, "Yanlış Tarih");
    EXPECT_EQ(p_.records().at(3).text, "Eğitim Yilı ile Listenin Alınacağı Yıl Aynı Değil");
    // Leaving an empty box says nothing.
    f.msk_tarih[0]->setVbText(forms::DateBox::emptyDate());
    f.msk_tarih[1]->setVbText(forms::DateBox::emptyDate());
    EXPECT_TRUE(f.DonemKutusuDenetle(1, false));
    f.msk_tarih[0]->setVbText("15.10.2026");
    EXPECT_EQ(p_.count(), 4);

    // The list date: Down on, Up back.
    f.wliste_tarihi->setFocus();
    QTest::keyClick(f.wliste_tarihi, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.msk_tarih[0]);
    EXPECT_EQ(p_.count(), 4);

    // The grid: a tick box in column 1, Enter along the row and from the last
    // code column to the next row, the focus colour while it has the focus.
    f.cmb_binano_katno[0]->setEditText("");
    f.cmb_binano_katno[1]->setEditText("");
    f.cmb_binano_katno[2]->setEditText("");
    f.w_baslangic->clear();
    f.msk_tarih[1]->setVbText(forms::DateBox::emptyDate());
    arsivModu(true);  // the archive student has two days
    f.Command5_Click();
    grid::Grid& g = f.liste();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.kind(1, 1), grid::CellKind::Check);
    EXPECT_TRUE(g.isChecked(1, 1));
    EXPECT_TRUE(g.toggleCheck(1, 1));
    EXPECT_FALSE(g.isChecked(1, 1));
    g.setActiveCell(1, 2);
    g.key(13);
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_EQ(g.activeCol(), 3);
    g.setActiveCell(1, 7);
    g.key(13);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), 7);
    emit g.gotFocus();
    EXPECT_EQ(g.selBackColor(), 0xFFDCA4u);
    emit g.lostFocus();
    EXPECT_NE(g.selBackColor(), 0xFFDCA4u);
    if (const QString klasor = qEnvironmentVariable("KONAKLIK_ATTENDANCE_SHOTS"); !klasor.isEmpty()) {
        f.vaSpread2->setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.grab().save(klasor + "/Belli_Tarihte_Devamsizlik.png"));
    }
    f.hide();
}

// The show button keeps its place beside the sort frame: its caption whole
// inside it, and the button within the grid's right edge, not on the window's.
TEST_F(IkiTarihEkraniTest, GosterDugmesiYerindeVeYazisiTam)
{
    Belli_Tarihte_Devamsizlik f;
    f.show();
    QCoreApplication::processEvents();
    const QFontMetrics fm(f.Command5->font());
    const QRect yazi = fm.boundingRect(f.Command5->rect().adjusted(4, 2, -4, -2), Qt::AlignCenter,
                                       f.Command5->text().remove(QLatin1Char('&')));
    EXPECT_TRUE(f.Command5->rect().adjusted(3, 1, -3, -1).contains(yazi)) << yazi.width() << "×" << yazi.height();
    EXPECT_LE(f.Command5->geometry().right(), f.vaSpread2->geometry().right());
}
