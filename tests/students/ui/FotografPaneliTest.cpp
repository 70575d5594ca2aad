// The photo area and the webcam panel of the student form, driven as a user
// would on a scratch session: a picture from a file, the removal of the
// student's photo, and the webcam on a fake device and on the real one
// (which finds no camera on a build machine). With KONAKLIK_STUDENTS_SHOTS
// set, the panels are also saved as pictures there.

#include "students/ui/FotografPaneli.h"
#include "students/ui/WebKamera.h"

#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/FotografIslemleri.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/ui/FakeCaptureDevice.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace students;

namespace {

// Encodes a one-colour picture in memory in the given format. The 10 by 8 default differs from the
// 8 by 6 picture the capture tests expect, so a size check tells a file written by a test from a
// captured one.
QByteArray resimVerisi(const char* bicim, QColor renk, QSize boy = QSize(10, 8))
{
    QImage r(boy, QImage::Format_RGB32);
    r.fill(renk);
    QByteArray veri;
    // The buffer writes straight into veri, so the bytes are complete once save returns.
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    r.save(&b, bicim);
    return veri;
}

// Tells the format from the file's content, whatever its extension claims; a file no image handler
// recognises gives an empty result.
QByteArray bicimi(const QString& yol)
{
    QImageReader r(yol);
    r.setDecideFormatFromContent(true);
    return r.format();
}

// Puts the photo area and the webcam panel on a bare form and plays the student form's part
// through the Baglam callbacks. A test sets the scene with yuklu_, the two number boxes, the files
// in klasor() and the state of the fake device, then reads the result from the panel, the disk and
// the prompter's records.
class FotografEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // The write right every test starts with; the refusal cases overwrite the same key with
        // "0".
        core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), QStringLiteral("1"));
        // Has to run before a test writes a photo, because yaz opens its file without creating the
        // folder.
        core::FotografKlasorleriniHazirla();

        // A form stand-in: the two number boxes, a button of the form, and
        // the photo area and the webcam panel on it.
        konaklik_ = new QLineEdit(&form_);
        okul_ = new QLineEdit(&form_);
        formDugmesi_ = new QPushButton(QStringLiteral("K&ayıt"), &form_);
        panel_ = new FotografPaneli(&form_);
        kamera_ = new WebKamera(&form_);
        auto aygit = std::make_unique<studenttest::FakeCaptureDevice>();
        // The raw pointer is taken before the move, since kamera_ owns the device from then on. It
        // is good only while that device is installed; a test that calls setAygit again must not
        // use aygit_ afterwards.
        aygit_ = aygit.get();
        kamera_->setAygit(std::move(aygit));
        panel_->setWebKamera(kamera_);
        FotografPaneli::Baglam b;
        // The callbacks read the boxes and yuklu_ at the moment they are called, so a test may
        // change them after SetUp and the panel sees the new values.
        b.konaklikNo = [this] { return konaklik_->text(); };
        b.okulNo = [this] { return okul_->text(); };
        b.yukluNo = [this] { return yuklu_; };
        // Answers the loaded number only while the box still shows it. With 12 loaded, "12" gives
        // 12 and "13" gives 0; for a new record yuklu_ is 0, so the answer is 0 whatever the box
        // holds.
        b.gecerliNo = [this] { return konaklik_->text().toLongLong() == yuklu_ ? yuklu_ : 0; };
        panel_->setBaglam(b);
        form_.resize(520, 420);
        // There is no layout, so the places are set by hand, side by side, to keep each widget
        // reachable by a mouse click and visible in the saved pictures.
        panel_->setGeometry(10, 10, 150, 180);
        kamera_->setGeometry(170, 10, 330, 300);
        konaklik_->setGeometry(10, 200, 100, 24);
        okul_->setGeometry(10, 230, 100, 24);
        formDugmesi_->setGeometry(10, 260, 100, 28);
        // A child widget reports isVisible only while its window is shown, so the webcam checks
        // depend on this call.
        form_.show();
    }
    void TearDown() override
    {
        form_.hide();
        OgrenciFixture::TearDown();
    }

    // The stored student 12 is on the form.
    void ogrenci12()
    {
        // Sets only the loaded number and the boxes; no row goes into the database. A test that
        // then puts another number in the box gets the case of a form showing one student and
        // naming another.
        yuklu_ = 12;
        konaklik_->setText(QStringLiteral("12"));
        okul_->setText(QStringLiteral("345"));
    }
    // Worked out anew at each call, because the folder changes with the archive mode. Without the
    // second argument the path comes back even when no photo exists; with true, the tests get an
    // empty string for a missing one.
    QString klasor() const { return QFileInfo(core::OgrenciFotografYolu(0)).absolutePath(); }
    QString dosya(const QString& ad) const { return klasor() + u'/' + ad; }
    void yaz(const QString& yol, const QByteArray& veri)
    {
        QFile f(yol);
        // An ASSERT leaves only this helper, not the calling test, which then goes on without the
        // file. An existing file is truncated, and the destructor closes it, so the bytes are on
        // disk on return.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(veri);
    }
    int mesajSayisi(const QString& metin) const
    {
        int n = 0;
        for (const auto& r : p_.records()) n += r.text == metin;
        return n;
    }
    void resim(QWidget& w, const QString& ad)
    {
        // Pending layout and paint events are handled first so the grab shows the current state.
        // The grab is checked on each run; only the saving depends on the environment variable.
        QCoreApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        if (qEnvironmentVariableIsSet("KONAKLIK_STUDENTS_SHOTS"))
            img.save(qEnvironmentVariable("KONAKLIK_STUDENTS_SHOTS") + u'/' + ad + QStringLiteral(".png"));
    }

    // Members are destroyed in reverse order, so p_ must stand before use_, and saat_ before
    // saatKullan_, for each scoped guard to end while its target still exists. form_ comes after
    // them, so the widgets go first.
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    // The fixed time makes the name of the capture's temporary file predictable: 14:30:05 becomes
    // tmp14_30_05.bmp.
    sys::FakeClock saat_{QDateTime(QDate(2027, 3, 4), QTime(14, 30, 5))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    QWidget form_;
    // The widgets below are children of form_, which deletes them; these pointers own nothing.
    QLineEdit* konaklik_ = nullptr;
    QLineEdit* okul_ = nullptr;
    QPushButton* formDugmesi_ = nullptr;
    FotografPaneli* panel_ = nullptr;
    WebKamera* kamera_ = nullptr;
    studenttest::FakeCaptureDevice* aygit_ = nullptr;
    // Number of the student loaded in the form; 0 stands for a new record.
    qint64 yuklu_ = 0;
};

// --- A picture from a file.

TEST_F(FotografEkrani, DosyadanFotografIcerigineGoreOkunurVeYalnizcaKutuyaGirer)
{
    ogrenci12();
    const QString secilen = QDir(dir_.path()).filePath(QStringLiteral("vesikalik.jpg"));
    yaz(secilen, resimVerisi("BMP", Qt::blue));  // a bitmap under a JPEG name
    p_.answerOpenFile(secilen);
    QSignalSpy degisti(panel_, &FotografPaneli::degisti);

    QTest::mouseClick(panel_->findChild<QPushButton*>(QStringLiteral("cmd_foto")), Qt::LeftButton);

    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().file.filters, sys::vbFilters(QStringLiteral("Resim Dosyaları (*.bmp;*.jpg)|*.bmp;*.jpg")));
    EXPECT_EQ(degisti.count(), 1);
    // An exact colour can be compared because BMP loses nothing; it also proves that the file was
    // decoded by its content and not by its .jpg name.
    EXPECT_EQ(panel_->resim().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(panel_->resimYeni());
    EXPECT_FALSE(panel_->dugmelerGorunur());
    // Nothing reaches the disk before the save; the record carries it.
    EXPECT_TRUE(core::OgrenciFotografYolu(12, true).isEmpty());
    OgrenciKaydi k;
    // Copies the box into the record, which is how a picture chosen from a file gets to the later
    // save.
    panel_->kaydaYaz(k);
    EXPECT_TRUE(k.fotografYeni);
    EXPECT_FALSE(k.fotograf.isNull());
    resim(*panel_, QStringLiteral("fotograf_dosyadan"));
}

TEST_F(FotografEkrani, DosyadanFotografinKenarDurumlari)
{
    const QString resimsiz = QDir(dir_.path()).filePath(QStringLiteral("bozuk.jpg"));
    yaz(resimsiz, "bu bir resim degil");
    // The picture already in the box. Each case must leave it as it is, since none of them ends
    // with a readable file.
    const QImage eski = [] {
        QImage r(4, 4, QImage::Format_RGB32);
        r.fill(Qt::green);
        return r;
    }();
    struct Durum {
        const char* ad;
        QString kutu;          // boarding-number box
        // Having a value means that the dialog opens, not that a file was chosen: the cancelled
        // case has one too.
        std::optional<QString> secim;  // the dialog's answer; nullopt: no dialog expected
        bool dugmeler;         // buttons visible afterwards
    };
    const Durum durumlar[] = {
        {"bos numara: pencere yok", QString(), std::nullopt, false},
        {"vazgec: dugmeler gorunur, resim kalir", QStringLiteral("12"), QString(), true},
        {"resim olmayan dosya: sessizce biter", QStringLiteral("12"), resimsiz, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        p_.clear();
        konaklik_->setText(d.kutu);
        // Set without the second argument, so the picture does not count as new; resimYeni turning
        // true below would mean a failed choice had been taken for a picture.
        panel_->setResim(eski);
        // The buttons start hidden, so finding them visible after the cancelled case can only come
        // from dosyadanAl.
        panel_->setDugmelerGorunur(false);
        if (d.secim) p_.answerOpenFile(*d.secim);
        QSignalSpy degisti(panel_, &FotografPaneli::degisti);
        panel_->dosyadanAl();
        EXPECT_EQ(degisti.count(), 1);  // marked changed whatever follows
        EXPECT_EQ(p_.count(), d.secim ? 1 : 0);
        EXPECT_EQ(panel_->resim(), eski);
        EXPECT_FALSE(panel_->resimYeni());
        EXPECT_EQ(panel_->dugmelerGorunur(), d.dugmeler);
    }
}

TEST_F(FotografEkrani, KutuyaCiftTiklamakDosyaPenceresiniAcar)
{
    ogrenci12();
    QTest::mouseDClick(panel_->findChild<QWidget*>(QStringLiteral("w_fotograf")), Qt::LeftButton);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().kind, sys::ScriptedPrompter::Kind::OpenFile);
}

// --- Removing the photo.

TEST_F(FotografEkrani, SilmeGosterilenDosyayiUzantisiNeOlursaOlsunSiler)
{
    // The same steps run in both modes, each with its own photo folder.
    for (const bool arsiv : {false, true}) {
        SCOPED_TRACE(arsiv ? "arsiv" : "normal");
        arsivModu(arsiv);
        // The mode has just changed, so the folder now in use has to be prepared as well before
        // the files are written.
        core::FotografKlasorleriniHazirla();
        ogrenci12();
        yaz(dosya(QStringLiteral("00000012.bmp")), resimVerisi("BMP", Qt::red));
        // The neighbour's photo must survive, which shows that the deletion goes by the student's
        // number and does not sweep the folder.
        yaz(dosya(QStringLiteral("00000013.JPG")), resimVerisi("JPEG", Qt::red));
        // The student is shown with his photo: the removal compares with it.
        OgrenciKaydi gosterilen;
        // Read from the very file that is to be deleted, so the picture in the box and the one on
        // disk agree when the removal compares them.
        gosterilen.fotograf = ResimDosyasiOku(dosya(QStringLiteral("00000012.bmp")));
        gosterilen.fotografDugmeleriGorunur = false;
        panel_->kayittanAl(gosterilen);
        p_.clear();
        // The answer is queued before the call because fotografiSil asks its question and finishes
        // before it returns.
        p_.answerMessage(sys::vbYes);
        QSignalSpy degisti(panel_, &FotografPaneli::degisti);

        panel_->fotografiSil();

        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text, QStringLiteral("Öğrencinin fotoğrafını gerçekten silmek istiyor musunuz?"));
        EXPECT_EQ(p_.last().style, sys::vbYesNo | sys::vbQuestion);
        EXPECT_EQ(p_.last().title, QStringLiteral("Dikkat"));
        EXPECT_TRUE(core::OgrenciFotografYolu(12, true).isEmpty()) << "the photo would show again";
        EXPECT_TRUE(QFile::exists(dosya(QStringLiteral("00000013.JPG"))));
        EXPECT_TRUE(panel_->resim().isNull());
        EXPECT_TRUE(panel_->dugmelerGorunur());
        EXPECT_EQ(degisti.count(), 1);
        // Guards the test itself: if the mode switch did not change the folder, both rounds would
        // try the same one and the archive would go untested.
        EXPECT_EQ(klasor().contains(QStringLiteral("FotografArsiv")), arsiv);
    }
}

TEST_F(FotografEkrani, SilmeReddedilirseDosyaVeKutuKalir)
{
    const QString metinYetki = core::kDegisiklikYetkisiYokMetni.toString();
    struct Durum {
        const char* ad;
        bool yetki;
        QString kutu;    // boarding-number box (student 12 is loaded)
        // 0 is free to mean no question because vbNo, like the other message box answers, is not
        // 0.
        int cevap;       // answer to the question, 0: no question expected
        QString mesaj;   // the refusal shown, "" none
    };
    const Durum durumlar[] = {
        {"hayir", true, QStringLiteral("12"), sys::vbNo, QString()},
        {"yetkisiz", false, QStringLiteral("12"), 0, metinYetki},
        {"baska ogrenci", true, QStringLiteral("13"), 0, BaskaOgrenciMesaji()},
    };
    const QString foto = dosya(QStringLiteral("00000012.JPG"));
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Written in every round, so the right taken away in the second case is back for the
        // third.
        core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), d.yetki ? QStringLiteral("1") : QStringLiteral("0"));
        ogrenci12();
        // Comes after ogrenci12, which fills the box with 12. In the last case the box then reads
        // 13 while 12 is loaded, so gecerliNo gives 0 and the removal is refused.
        konaklik_->setText(d.kutu);
        yaz(foto, resimVerisi("JPEG", Qt::red));
        yaz(dosya(QStringLiteral("00000013.JPG")), resimVerisi("JPEG", Qt::red));
        panel_->setResim(ResimDosyasiOku(foto));
        panel_->setDugmelerGorunur(false);
        p_.clear();
        if (d.cevap) p_.answerMessage(d.cevap);
        QSignalSpy degisti(panel_, &FotografPaneli::degisti);

        panel_->fotografiSil();

        // One record in each case, either the question answered No or the refusal; a refused
        // removal must not ask as well.
        ASSERT_EQ(p_.count(), 1);
        if (!d.mesaj.isEmpty()) {
            EXPECT_EQ(p_.last().text, d.mesaj);
        }
        EXPECT_TRUE(QFile::exists(foto));
        EXPECT_TRUE(QFile::exists(dosya(QStringLiteral("00000013.JPG"))));
        EXPECT_FALSE(panel_->resim().isNull());
        EXPECT_FALSE(panel_->dugmelerGorunur());
        EXPECT_EQ(degisti.count(), 0);
    }
}

TEST_F(FotografEkrani, YeniKayittaSilmeYalnizcaKutuyuBosaltir)
{
    // yuklu_ stays 0, so the box names a number for which a photo lies on disk although no stored
    // student is loaded. Only the picture in the box may go.
    konaklik_->setText(QStringLiteral("12"));  // nothing loaded: a new record
    yaz(dosya(QStringLiteral("00000012.JPG")), resimVerisi("JPEG", Qt::red));
    QImage r(4, 4, QImage::Format_RGB32);
    r.fill(Qt::green);
    panel_->setResim(r, true);
    p_.answerMessage(sys::vbYes);
    panel_->fotografiSil();
    EXPECT_TRUE(panel_->resim().isNull());
    EXPECT_TRUE(QFile::exists(dosya(QStringLiteral("00000012.JPG"))));
}

// --- The webcam.

TEST_F(FotografEkrani, KameraYokkenNoneVeMesajPanelYineAcilir)
{
    ogrenci12();
    kamera_->ac();

    auto* liste = kamera_->findChild<QComboBox*>(QStringLiteral("cbDriver"));
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->itemText(0), QStringLiteral("<none>"));
    EXPECT_EQ(liste->currentIndex(), 0);
    EXPECT_EQ(aygit_->baglantiDenemesi, 0);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("Video Capture Aygıtı Bulunamadı !"));
    EXPECT_EQ(p_.last().style, sys::vbInformation);
    EXPECT_EQ(p_.last().title, sys::programTitle());
    // Open all the same, alone usable on the form.
    EXPECT_TRUE(kamera_->acik());
    EXPECT_TRUE(kamera_->isVisible());
    EXPECT_TRUE(aygit_->onizleme);
    // Opening the panel disables the other widgets of the form, so the boxes cannot be changed
    // during a capture; closing it has to enable them again, as checked after the cancel click.
    EXPECT_FALSE(formDugmesi_->isEnabled());
    EXPECT_FALSE(panel_->isEnabled());
    EXPECT_TRUE(kamera_->isEnabled());
    resim(form_, QStringLiteral("webcam_aygit_yok"));

    QTest::mouseClick(kamera_->findChild<QPushButton*>(QStringLiteral("cmDWebcamVazgec")), Qt::LeftButton);
    EXPECT_FALSE(kamera_->isVisible());
    EXPECT_FALSE(aygit_->onizleme);
    EXPECT_TRUE(formDugmesi_->isEnabled());
    EXPECT_TRUE(panel_->isEnabled());
    EXPECT_TRUE(panel_->dugmelerGorunur());  // no picture in the box
}

TEST_F(FotografEkrani, BaglanamayanAygitSecilinceOncekiGeriGelir)
{
    aygit_->adlar = {QStringLiteral("USB Kamera"), QStringLiteral("Bozuk Kamera")};
    // Positions in adlar: 0 connects, 1 refuses.
    aygit_->baglanmayanlar = {1};
    ogrenci12();
    panel_->webKameraAc();

    auto* liste = kamera_->findChild<QComboBox*>(QStringLiteral("cbDriver"));
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->itemText(1), QStringLiteral("Bozuk Kamera"));
    EXPECT_EQ(liste->currentIndex(), 0);
    EXPECT_EQ(aygit_->kullanilan, 0);
    EXPECT_EQ(p_.count(), 0);
    resim(form_, QStringLiteral("webcam_iki_aygit"));

    // The user picks the second one.
    liste->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself after moving the selection.
    emit liste->activated(1);
    // Both the device in use and the list must return to 0; otherwise the list would name a camera
    // that is not the one delivering pictures.
    EXPECT_EQ(aygit_->kullanilan, 0);
    EXPECT_EQ(liste->currentIndex(), 0);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("Sürücü ile bağlantı sağlanamadı!"));
    EXPECT_EQ(p_.last().style, sys::vbCritical);
    EXPECT_EQ(p_.last().title, QStringLiteral("Dikkat"));
    kamera_->kapat();
}

TEST_F(FotografEkrani, KameraIleCekimOgrencininFotografiniHemenDegistirir)
{
    aygit_->adlar = {QStringLiteral("USB Kamera")};
    ogrenci12();
    // The photo the form shows lies under another extension.
    yaz(dosya(QStringLiteral("00000012.bmp")), resimVerisi("BMP", Qt::green));
    // The old photo is 10 by 8, so the 8 by 6 checks further down can only be met by the captured
    // picture.
    panel_->setResim(ResimDosyasiOku(dosya(QStringLiteral("00000012.bmp"))));
    panel_->setDugmelerGorunur(true);
    QSignalSpy degisti(panel_, &FotografPaneli::degisti);
    // Must match the name the capture builds from the fixture's fixed clock.
    const QString gecici = QDir(QDir::tempPath()).filePath(QStringLiteral("tmp14_30_05.bmp"));

    panel_->webKameraAc();
    QTest::mouseClick(kamera_->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);

    // The device was asked for exactly one picture, at the temporary path, and that file is gone
    // again after the capture.
    EXPECT_EQ(aygit_->kaydedilenler, QStringList{gecici});
    EXPECT_FALSE(QFile::exists(gecici));
    const QString foto = core::OgrenciFotografYolu(12, true);
    EXPECT_TRUE(foto.endsWith(QStringLiteral("/00000012.JPG"))) << qPrintable(foto);
    EXPECT_EQ(bicimi(foto), QByteArray("jpeg"));
    // The new photo is stored as .JPG, so the old .bmp is not overwritten and has to be removed;
    // otherwise two photos would exist for student 12.
    EXPECT_FALSE(QFile::exists(dosya(QStringLiteral("00000012.bmp"))));
    EXPECT_EQ(ResimDosyasiOku(foto).size(), QSize(8, 6));
    EXPECT_EQ(panel_->resim().size(), QSize(8, 6));
    EXPECT_FALSE(panel_->resimYeni());  // stored already
    EXPECT_FALSE(panel_->dugmelerGorunur());
    EXPECT_FALSE(kamera_->isVisible());
    EXPECT_TRUE(formDugmesi_->isEnabled());
    EXPECT_EQ(degisti.count(), 0);  // the capture does not mark the record
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(FotografEkrani, YeniOgrencininKameraResmiIlkKayitlaYazilir)
{
    aygit_->adlar = {QStringLiteral("USB Kamera")};
    // Box 40 against yuklu_ 0 makes gecerliNo give 0, so the capture has no stored student to
    // write to and the picture waits in the box, marked as new, for the record.
    konaklik_->setText(QStringLiteral("40"));  // a new record: nothing loaded
    okul_->setText(QStringLiteral("345"));
    panel_->webKameraAc();
    kamera_->fotografCek();
    EXPECT_TRUE(core::OgrenciFotografYolu(40, true).isEmpty());
    OgrenciKaydi k;
    panel_->kaydaYaz(k);
    EXPECT_TRUE(k.fotografYeni);
    EXPECT_EQ(k.fotograf.size(), QSize(8, 6));
    EXPECT_FALSE(k.fotografDugmeleriGorunur);
}

TEST_F(FotografEkrani, CekimHatalariDosyayaVeKutuyaDokunmaz)
{
    const QString foto = dosya(QStringLiteral("00000012.JPG"));
    struct Durum {
        const char* ad;
        bool yetki;
        QString kutu;
        bool kayitHatali;
        QString mesaj;
        bool kaydedildi;  // the device was asked for a picture
    };
    const Durum durumlar[] = {
        {"kayit hatasi", true, QStringLiteral("12"), true, QStringLiteral("Kameradan resim alınamadı."), true},
        {"yetkisiz", false, QStringLiteral("12"), false, core::kDegisiklikYetkisiYokMetni.toString(), false},
        {"baska ogrenci", true, QStringLiteral("13"), false, BaskaOgrenciMesaji(), false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), d.yetki ? QStringLiteral("1") : QStringLiteral("0"));
        aygit_->adlar = {QStringLiteral("USB Kamera")};
        aygit_->kayitHatali = d.kayitHatali;
        // The fake keeps its list between rounds; without clearing it, the picture requested in
        // the first case would be counted in the next two.
        aygit_->kaydedilenler.clear();
        ogrenci12();
        konaklik_->setText(d.kutu);
        // Kept as raw bytes and compared with the whole file later, so even saving the same
        // picture again, which would change a JPEG's bytes, is noticed.
        const QByteArray eski = resimVerisi("JPEG", Qt::green);
        yaz(foto, eski);
        panel_->setResim(ResimDosyasiOku(foto));
        panel_->setDugmelerGorunur(false);
        // Taken from the panel after decoding, because JPEG may shift the colours slightly and the
        // box should be compared with what it really held.
        const QImage kutudaki = panel_->resim();
        p_.clear();

        panel_->webKameraAc();
        kamera_->fotografCek();

        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text, d.mesaj);
        EXPECT_EQ(aygit_->kaydedilenler.size(), d.kaydedildi ? 1 : 0);
        QFile f(foto);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), eski);
        EXPECT_EQ(panel_->resim(), kutudaki);
        EXPECT_FALSE(kamera_->isVisible());  // a capture always closes the panel
        EXPECT_TRUE(formDugmesi_->isEnabled());
        // A failed capture must not leave its temporary file behind either. In the two refused
        // cases the list is empty and nothing is checked here.
        for (const QString& g : aygit_->kaydedilenler) EXPECT_FALSE(QFile::exists(g));
    }
}

TEST_F(FotografEkrani, OkulNumarasiBosIkenKameraAcilmaz)
{
    konaklik_->setText(QStringLiteral("12"));
    // Blanks count as an empty school number, and the refusal is silent.
    okul_->setText(QStringLiteral("  "));
    QTest::mouseClick(panel_->findChild<QPushButton*>(QStringLiteral("cmdWebCam")), Qt::LeftButton);
    EXPECT_FALSE(kamera_->acik());
    EXPECT_EQ(p_.count(), 0);
}

// The real device on a machine without a camera: the no-device path, in
// bounded time, and a capture that fails instead of waiting.
TEST_F(FotografEkrani, GercekAygitKameraYokkenTakilmaz)
{
    QElapsedTimer sure;
    sure.start();
    // Replaces the fake, so from here on this test goes through kamera_ and leaves aygit_ alone.
    kamera_->setAygit(std::make_unique<QtCaptureDevice>(1000, 1000));
    // With a camera present the expectations below would not hold. GTEST_SKIP returns from the
    // test at once.
    if (kamera_->aygit().deviceCount() > 0) GTEST_SKIP() << "this machine has a camera; try it by hand";
    ogrenci12();
    yaz(dosya(QStringLiteral("00000012.JPG")), resimVerisi("JPEG", Qt::green));

    panel_->webKameraAc();
    auto* liste = kamera_->findChild<QComboBox*>(QStringLiteral("cbDriver"));
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->itemText(0), QStringLiteral("<none>"));
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("Video Capture Aygıtı Bulunamadı !"));
    EXPECT_TRUE(kamera_->isVisible());
    resim(form_, QStringLiteral("webcam_gercek_aygit_yok"));

    // Capturing with no device must give a second message and close the panel, while the stored
    // photo stays.
    kamera_->fotografCek();
    ASSERT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.last().style, sys::vbInformation);
    EXPECT_FALSE(p_.last().text.isEmpty());
    // JPEG does not keep the exact colour, so a strong green is enough to recognise the old photo.
    EXPECT_TRUE(ResimDosyasiOku(dosya(QStringLiteral("00000012.JPG"))).pixelColor(0, 0).green() > 200);
    EXPECT_FALSE(kamera_->isVisible());
    // Covers everything since the timer started, the device's construction included. It reports
    // slowness afterwards; it cannot break off a call that never returns.
    EXPECT_LT(sure.elapsed(), 8000);
}

}  // namespace
