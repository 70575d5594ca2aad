// The photo screens as a user works them: a picture loaded, a part drawn,
// a number typed and the photo stored; the scanner's outcomes (through a
// fake scanner); the photo sheet screen's copies, paging and print.

#include "photos/ui/Fotograf_Basimi.h"
#include "photos/ui/Frm_resimtara.h"

#include "photos/FotografBasimiRaporu.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/photos/ui/FakeScanner.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace photos;

class FotografEkranTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        ornekYurt(yil_);
        core::oturum().YazmaYetkileri[QStringLiteral("F1")] = "1";
        core::FotografKlasorleriniHazirla();
        auto f = std::make_unique<photostest::FakeScanner>();
        tarayici_ = f.get();
        scan::setScanner(std::move(f));
    }
    void TearDown() override
    {
        scan::setScanner(nullptr);
        BelgeFixture::TearDown();
    }
    // A picture twice as wide and three times as tall as the frame, one
    // colour a quadrant.
    QString resimDosyasi(const QString& ad = QStringLiteral("resim.jpg"))
    {
        QImage r(788, 1308, QImage::Format_RGB32);
        r.fill(Qt::white);
        for (int y = 0; y < 654; ++y)
            for (int x = 0; x < 394; ++x) r.setPixel(x, y, qRgb(200, 30, 30));
        const QString yol = dir_.path() + u'/' + ad;
        EXPECT_TRUE(r.save(yol, "JPG", 95));
        return yol;
    }
    static void sec(Frm_resimtara& f, QPointF a, QPointF b)
    {
        f.secimBasla(a);
        f.secimSurdur(b);
        f.secimBitir();
    }
    static void ekranResmi(QWidget& w, const QString& ad)
    {
        w.show();
        QApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        if (qEnvironmentVariableIsSet("KONAKLIK_PHOTOS_SHOTS"))
            img.save(qEnvironmentVariable("KONAKLIK_PHOTOS_SHOTS") + u'/' + ad + QStringLiteral(".png"));
    }
    QString fotograf(qint64 no) const { return core::oturum().FotografKlasoru + u'/' + SekizHane(no) + ".JPG"; }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter kullan_{sys::setPrompter, p_};
    photostest::FakeScanner* tarayici_ = nullptr;
};

TEST_F(FotografEkranTest, ResimCagirSecKaydet)
{
    Frm_resimtara f;
    EXPECT_FALSE(f.Picture2->isEnabled());
    EXPECT_FALSE(f.Slider1->isEnabled());
    EXPECT_FALSE(f.Text1->isEnabled());

    // Cancelling the file dialog changes nothing.
    p_.answerOpenFile(QString());
    f.Command1->click();
    EXPECT_FALSE(f.Picture2->isEnabled());

    p_.answerOpenFile(resimDosyasi());
    f.Command1->click();
    ASSERT_TRUE(f.Picture2->isEnabled());
    EXPECT_EQ(f.Picture2->size(), QSize(263, 436));
    EXPECT_TRUE(f.Slider1->isEnabled());

    // Dragged outside the picture: the corner stays on its edge.
    f.secimBasla(QPointF(10, 10));
    f.secimSurdur(QPointF(500, 900));
    EXPECT_EQ(f.secim2(), QPointF(263, 436));
    f.secimSurdur(QPointF(60, 110));
    f.secimBitir();
    EXPECT_TRUE(f.Command2->isEnabled());
    f.Command2->click();
    EXPECT_FALSE(f.Command2->isEnabled());
    ASSERT_TRUE(f.Text1->isEnabled());
    EXPECT_EQ(f.resimler().kirpilmis().size(), QSize(150, 300));
    EXPECT_FALSE(f.Picture3->pixmap().isNull());

    // Letters do not go in; "00000101" is student 101.
    QTest::keyClicks(f.Text1, "a0000010b1");
    EXPECT_EQ(f.Text1->text(), "00000101");
    EXPECT_EQ(f.txtAdi->text(), "Cansu");
    EXPECT_EQ(f.txtSoyadi->text(), "Bal");
    ekranResmi(f, "Frm_resimtara");
    QTest::keyClick(f.Text1, Qt::Key_Return);
    // The save is confirmed, naming the student; no error came before it.
    EXPECT_EQ(p_.last().text, QStringLiteral("101 numaralı öğrencinin fotoğrafı kaydedildi."));
    EXPECT_EQ(f.Text1->text(), "00000101");
    EXPECT_FALSE(f.Text1->isEnabled());
    ASSERT_TRUE(QFileInfo::exists(fotograf(101)));
    EXPECT_EQ(QImage(fotograf(101)).size(), QSize(150, 300));

    // The same picture gives the next student's photo from another part.
    sec(f, QPointF(200, 300), QPointF(240, 400));
    f.ResimAl();
    QTest::keyClicks(f.Text1, "102");
    QTest::keyClick(f.Text1, Qt::Key_Return);
    EXPECT_EQ(QImage(fotograf(102)).size(), QSize(120, 300));
    EXPECT_GT(qBlue(QImage(fotograf(102)).pixel(5, 5)), 240) << "cut from the white part of the full picture";
}

// The part to keep chosen with the keys alone: the picture takes the focus
// once it is loaded, framed whole, so that "Resim Al" takes it at once;
// Shift with the arrows makes the frame smaller, the arrows move it, whole
// and inside the picture, and Enter takes it as the mouse's release does.
TEST_F(FotografEkranTest, ThePartToKeepIsDrawnWithTheKeys)
{
    Frm_resimtara f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    p_.answerOpenFile(resimDosyasi());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);  // "&Resim Çağır"
    QTRY_COMPARE(QApplication::focusWidget(), f.Picture2);
    const QSize s = f.Picture2->size();
    EXPECT_EQ(QRectF(f.secim1(), f.secim2()), QRectF(0, 0, s.width(), s.height()));
    EXPECT_TRUE(f.Command2->isEnabled());
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(f.Picture2, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(f.Picture2, Qt::Key_Up, Qt::ShiftModifier);
    }
    const QRectF kucuk(f.secim1(), f.secim2());
    EXPECT_EQ(kucuk, QRectF(0, 0, s.width() - 50, s.height() - 50));
    // Moved against the edge: the part stays inside the picture, whole.
    for (int i = 0; i < 100; ++i) QTest::keyClick(f.Picture2, Qt::Key_Right);
    EXPECT_EQ(f.secim2().x(), s.width());
    EXPECT_EQ(QRectF(f.secim1(), f.secim2()).size(), kucuk.size());
    QTest::keyClick(f.Picture2, Qt::Key_Return);
    EXPECT_TRUE(f.Command2->isEnabled());
    f.ResimAl();
    EXPECT_EQ(QApplication::focusWidget(), f.Text1);
    EXPECT_FALSE(f.resimler().kirpilmis().isNull());
}

TEST_F(FotografEkranTest, NumaraHatalariVeYetki)
{
    Frm_resimtara f;
    p_.answerOpenFile(resimDosyasi());
    f.Command1->click();
    f.Check1->setChecked(true);  // the number box opens as the drag ends
    sec(f, QPointF(0, 0), QPointF(100, 100));
    ASSERT_TRUE(f.Text1->isEnabled());
    EXPECT_FALSE(f.Command2->isEnabled());

    QTest::keyClick(f.Text1, Qt::Key_Return);
    EXPECT_EQ(p_.last().text, "Öğrenci Numarası Girmediniz");
    QTest::keyClicks(f.Text1, "999");
    QTest::keyClick(f.Text1, Qt::Key_Return);
    EXPECT_EQ(p_.last().text, "Bu numarada bir kayıt bulunmamaktadır.");
    EXPECT_EQ(f.Text1->text(), "");

    // Without F1's write right nothing is written and the number stays.
    core::oturum().YazmaYetkileri[QStringLiteral("F1")] = "0";
    QTest::keyClicks(f.Text1, "103");
    QTest::keyClick(f.Text1, Qt::Key_Return);
    EXPECT_EQ(p_.last().title, "Uyarı");
    EXPECT_FALSE(QFileInfo::exists(fotograf(103)));
    EXPECT_EQ(f.Text1->text(), "103");
}

TEST_F(FotografEkranTest, SurgulerGosterimiVeKesitiAyarlar)
{
    Frm_resimtara f;
    p_.answerOpenFile(resimDosyasi());
    f.Command1->click();
    sec(f, QPointF(10, 10), QPointF(60, 60));
    f.Slider1->setValue(50);
    // The step crops again and opens the number box.
    EXPECT_TRUE(f.Text1->isEnabled());
    EXPECT_GT(qGreen(f.resimler().kirpilmis().pixel(5, 5)), 80);
    f.Slider1->setValue(0);
    f.Slider2->setValue(-100);
    EXPECT_NEAR(qRed(f.resimler().gosterilen().pixel(5, 5)), 128, 2);
    EXPECT_NEAR(qRed(f.resimler().kirpilmis().pixel(5, 5)), 128, 2);
}

TEST_F(FotografEkranTest, OkunamayanDosya)
{
    Frm_resimtara f;
    const QString yol = dir_.path() + "/bozuk.jpg";
    QFile d(yol);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("resim degil");
    d.close();
    p_.answerOpenFile(yol);
    f.Command1->click();
    EXPECT_EQ(p_.last().text, "Dosya Formatı Geçersiz.");
    EXPECT_FALSE(f.Picture2->isEnabled());
    EXPECT_FALSE(f.Slider1->isEnabled());
}

TEST_F(FotografEkranTest, TaramaSonuclari)
{
    struct Durum {
        int durum;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {scan::StartFailed, "Başlangıç Hatası"},
        {scan::Cancelled, "Tarama İptal Edildi"},
        {scan::Failed, "Scanner Hatası"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.mesaj);
        Frm_resimtara f;
        tarayici_->durum = d.durum;
        f.Command3->click();
        EXPECT_TRUE(f.Picture6->isVisibleTo(&f));
        f.PanelTiklandi(1);
        EXPECT_EQ(p_.last().text, d.mesaj);
        EXPECT_EQ(p_.last().title, "NERKO");
        EXPECT_EQ(p_.last().icon, sys::vbCritical);
        EXPECT_FALSE(f.Picture6->isVisibleTo(&f));
        EXPECT_FALSE(f.Picture2->isEnabled());
    }

    Frm_resimtara f;
    QImage taranan(600, 800, QImage::Format_RGB32);
    taranan.fill(qRgb(20, 90, 160));
    tarayici_->durum = scan::Ok;
    tarayici_->resim = taranan;
    f.Command3->click();
    f.PanelTiklandi(1);
    ASSERT_TRUE(f.Picture2->isEnabled());
    EXPECT_EQ(f.resimler().tam().size(), QSize(600, 800));
    EXPECT_EQ(f.Picture2->size(), QSize(327, 436));
    EXPECT_TRUE(QFileInfo::exists(f.resimler().taramaDosyasi()));
    sec(f, QPointF(0, 0), QPointF(100, 100));
    f.ResimAl();
    QTest::keyClicks(f.Text1, "104");
    QTest::keyClick(f.Text1, Qt::Key_Return);
    EXPECT_TRUE(QFileInfo::exists(fotograf(104)));

    // "İptal" of the panel only hides it; the picture can not be selected
    // until another is loaded.
    f.Command3->click();
    f.PanelTiklandi(2);
    EXPECT_FALSE(f.Picture6->isVisibleTo(&f));
    EXPECT_FALSE(f.Picture2->isEnabled());
    EXPECT_EQ(tarayici_->taramaSayisi, 4);
}

TEST_F(FotografEkranTest, IlerlemedekiIptalTaramayiDurdurur)
{
    Frm_resimtara f;
    tarayici_->iptaliBekle = true;
    bool basildi = false;
    QTimer::singleShot(100, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) {
                d->findChild<QPushButton*>()->click();  // its "İptal"
                basildi = true;
            }
    });
    f.Taramaya_Basla();
    EXPECT_TRUE(basildi);
    EXPECT_EQ(p_.last().text, "Tarama İptal Edildi");
}

TEST_F(FotografEkranTest, TarayiciSecimi)
{
    Frm_resimtara f;
    QTimer::singleShot(50, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "TarayiciSecimi" && w->isVisible()) {
                w->findChild<QListWidget*>("lstTarayicilar")->setCurrentRow(1);
                static_cast<QDialog*>(w)->accept();
            }
    });
    f.Command3->click();
    f.PanelTiklandi(0);
    EXPECT_EQ(tarayici_->selectedDevice(), "sahte:1");
}

TEST_F(FotografEkranTest, FotografBasimiAdetSayfalamaVeBaski)
{
    // Five of the eight students have a photo.
    for (qint64 no : {90, 100, 101, 102, 103}) {
        QImage r(120, 160, QImage::Format_RGB32);
        r.fill(QColor::fromHsv(int(no * 3 % 360), 150, 220));
        ASSERT_TRUE(r.save(fotograf(no), "JPG"));
    }
    Fotograf_Basimi f;
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 8);
    EXPECT_EQ(g.text(1, 1), "90");
    EXPECT_EQ(g.text(1, 5), "0");
    EXPECT_FALSE(f.Command2->isEnabled());
    EXPECT_EQ(f.Label2->text(), "");
    EXPECT_TRUE(f.chkSinif->isChecked());

    f.Command3->click();  // 4 copies each: 20 photos, two pages of 16
    EXPECT_EQ(f.fotografListesi().size(), 20);
    EXPECT_EQ(g.text(8, 5), "0") << "a student without a photo gets 0 copies";
    EXPECT_TRUE(f.Command2->isEnabled());
    EXPECT_EQ(f.Label4->text(), "2");
    EXPECT_EQ(f.Label2->text(), "1");
    f.cmd_oncekiresim->click();
    EXPECT_EQ(f.Label2->text(), "1");
    f.cmd_sonrakiresim->click();
    EXPECT_EQ(f.Label2->text(), "2");
    f.cmd_sonrakiresim->click();
    EXPECT_EQ(f.Label2->text(), "2");
    f.cmd_ilkresim->click();
    f.cmd_sonresim->click();
    EXPECT_EQ(f.Label2->text(), "2");

    // One row's copies typed into the grid.
    g.setActiveCell(3, 5);
    g.typeText("1");
    g.key(13);
    EXPECT_EQ(f.fotografListesi().size(), 17);

    f.Option3->click();
    EXPECT_EQ(f.Label4->text(), "1");
    ekranResmi(f, "Fotograf_Basimi");
    f.Option1->click();
    int sayfa = 0;
    f.raporuGoster = [&](FotografBasimiRaporu& r) {
        r.run();
        sayfa = r.pages().count();
    };
    f.Command2->click();
    EXPECT_EQ(sayfa, 2);
    ASSERT_EQ(f.v2().size(), 5);
    EXPECT_EQ(f.v2().last(), (QStringList{"00000103", "", "", ""}));
    EXPECT_TRUE(f.Command2->isEnabled());

    // A search by surname lists only those students with 0 copies.
    f.Text2[2]->setText("Bal");
    QTest::keyClick(f.Text2[2], Qt::Key_Return);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 2), "Cansu");
    EXPECT_EQ(g.text(1, 5), "0");
    EXPECT_FALSE(f.Command2->isEnabled());
}

}  // namespace
