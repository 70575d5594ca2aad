// The photo area and the webcam panel on the student form itself: the
// picture shown with the student, a picture from a file stored by the save,
// the removal, and a webcam capture over the disabled form (fake device).
// With KONAKLIK_STUDENTS_SHOTS set, the form with the panel is also saved as
// a picture there.

#include "students/ui/Frm_Ogr_Giris.h"

#include "core/VeriDosyalari.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/FotografIslemleri.h"
#include "students/ui/FotografPaneli.h"
#include "students/ui/WebKamera.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/ui/FakeCaptureDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace students;

namespace {

// Prepares one student, number 12, with a school but no photo, so a test that needs a stored
// picture writes the file itself before showing the student.
class FormFotografi : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), QStringLiteral("1"));
        okul(yil_, 7, QStringLiteral("Atatürk Lisesi"));
        // The doubled quote is SQL's way to write one apostrophe, so the surname stored is
        // O'Brien.
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) VALUES "
                     "(12, 345, 'Ayşe', 'O''Brien', '9-A')", {}, db::FailOnError);
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (12, 7)", {},
                     db::FailOnError);
        // The folders must exist before a test writes a picture, because saving a QImage does not
        // create missing directories.
        core::FotografKlasorleriniHazirla();
    }
    // Asks for a student's photo path just to learn the folder, then puts the given file name in
    // it.
    QString dosya(const QString& ad) const
    {
        return QFileInfo(core::OgrenciFotografYolu(0)).absolutePath() + u'/' + ad;
    }
    // Writes BMP data whatever the suffix says. The ASSERT leaves this helper alone, not the
    // calling test.
    static void bmpYaz(const QString& yol, QColor renk)
    {
        QImage r(12, 16, QImage::Format_RGB32);
        r.fill(renk);
        ASSERT_TRUE(r.save(yol, "BMP"));
    }
    // Reads the format from the file's bytes and ignores its suffix, so a renamed bitmap does not
    // pass for a JPEG. An unreadable file gives an empty result.
    static QByteArray bicimi(const QString& yol)
    {
        QImageReader r(yol);
        r.setDecideFormatFromContent(true);
        return r.format();
    }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(FormFotografi, DosyadanAlinanFotografKayitlaYazilir)
{
    Frm_Ogr_Giris f;
    f.show();
    ASSERT_TRUE(f.gosterNo(12));
    EXPECT_TRUE(f.fotograf()->dugmelerGorunur());  // no photo yet
    // A .jpg name over BMP bytes: finding "jpeg" after the save proves the picture was converted
    // and not just copied.
    const QString secilen = QDir(dir_.path()).filePath(QStringLiteral("vesika.jpg"));
    bmpYaz(secilen, Qt::blue);
    // The answer is queued first because the file dialog is asked for inside the click, which
    // returns after its handlers have run.
    p_.answerOpenFile(secilen);

    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("cmd_foto")), Qt::LeftButton);
    // Choosing a file enables the save button but writes nothing yet; the student's photo file
    // appears with the click on Cmd_Kayit.
    EXPECT_TRUE(f.dugme(QStringLiteral("Cmd_Kayit"))->isEnabled());
    EXPECT_TRUE(core::OgrenciFotografYolu(12, true).isEmpty());

    QTest::mouseClick(f.dugme(QStringLiteral("Cmd_Kayit")), Qt::LeftButton);
    EXPECT_FALSE(f.dugme(QStringLiteral("Cmd_Kayit"))->isEnabled());
    const QString foto = core::OgrenciFotografYolu(12, true);
    ASSERT_FALSE(foto.isEmpty());
    EXPECT_EQ(bicimi(foto), QByteArray("jpeg"));
    EXPECT_EQ(ResimDosyasiOku(foto).size(), QSize(12, 16));
}

TEST_F(FormFotografi, GosterilenFotografSilinir)
{
    // The file name is the student number padded to eight digits. It has to be there before
    // gosterNo loads the student.
    bmpYaz(dosya(QStringLiteral("00000012.bmp")), Qt::red);
    Frm_Ogr_Giris f;
    f.show();
    ASSERT_TRUE(f.gosterNo(12));
    EXPECT_FALSE(f.fotograf()->resim().isNull());
    EXPECT_FALSE(f.fotograf()->dugmelerGorunur());
    // The removal asks for confirmation, so the yes must be waiting before the call.
    p_.answerMessage(sys::vbYes);

    f.fotograf()->fotografiSil();

    // Unlike a newly chosen picture, a removal reaches the disk at once, with no click on the save
    // button, though that button becomes enabled as well.
    EXPECT_TRUE(core::OgrenciFotografYolu(12, true).isEmpty());
    EXPECT_TRUE(f.kayit().fotograf.isNull());
    EXPECT_TRUE(f.kayit().fotografDugmeleriGorunur);
    EXPECT_TRUE(f.dugme(QStringLiteral("Cmd_Kayit"))->isEnabled());
}

TEST_F(FormFotografi, WebKameraPaneliFormunUstundeCekimYapar)
{
    Frm_Ogr_Giris f;
    // Neither device is set to refuse, so connecting succeeds. The panel takes ownership, and
    // aygit is null after the move.
    auto aygit = std::make_unique<studenttest::FakeCaptureDevice>();
    aygit->adlar = {QStringLiteral("USB Kamera"), QStringLiteral("Dizüstü Kamerası")};
    f.webKamera()->setAygit(std::move(aygit));
    f.show();
    ASSERT_TRUE(f.gosterNo(12));

    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("cmdWebCam")), Qt::LeftButton);
    QWidget* panel = f.panel(QStringLiteral("frmWebCam"));
    ASSERT_EQ(panel, f.webKamera());
    EXPECT_TRUE(panel->isVisible());
    // While the panel is open, the tabs, the exit button and the number box are locked, so the
    // user cannot move to another student in the middle of a capture.
    EXPECT_FALSE(f.sekmeler()->isEnabled());
    EXPECT_FALSE(f.dugme(QStringLiteral("cmdCikis"))->isEnabled());
    EXPECT_FALSE(f.kutu(QStringLiteral("txtKonaklik_No"))->isEnabled());
    // Lets pending paint and layout events run before the form is grabbed.
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("KONAKLIK_STUDENTS_SHOTS"))
        f.grab().save(qEnvironmentVariable("KONAKLIK_STUDENTS_SHOTS") + QStringLiteral("/form_webcam.png"));

    // One click takes the picture, closes the panel and unlocks the form. The fake device writes a
    // bitmap, yet the stored photo must be a JPEG.
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(f.sekmeler()->isEnabled());
    EXPECT_TRUE(f.dugme(QStringLiteral("cmdCikis"))->isEnabled());
    const QString foto = core::OgrenciFotografYolu(12, true);
    ASSERT_FALSE(foto.isEmpty());
    EXPECT_EQ(bicimi(foto), QByteArray("jpeg"));
    EXPECT_FALSE(f.kayit().fotograf.isNull());
    // The photo is already on disk, so it does not count as new and leaves nothing for the save
    // button to do.
    EXPECT_FALSE(f.kayit().fotografYeni);
    EXPECT_FALSE(f.dugme(QStringLiteral("Cmd_Kayit"))->isEnabled());  // the capture marks nothing
    if (qEnvironmentVariableIsSet("KONAKLIK_STUDENTS_SHOTS"))
        f.grab().save(qEnvironmentVariable("KONAKLIK_STUDENTS_SHOTS") + QStringLiteral("/form_fotograf.png"));
}

}  // namespace
