// A walk through the photo, text-message and free-list screens as a new
// user makes it, on a year of 500 students with a whole year's day-strings:
// five photos cut from one picture of SANE's test scanner and a sixth from
// a JPEG file; 64-photo sheets for everyone; the message settings typed in;
// a free text to the guardians of three classes sent against the gateway
// double, whose second request answers "ERROR 2", and sent again; the
// absence and birthday messages; a list of eight fields designed, saved,
// opened again, previewed four pages at a time, pages 2-3 printed and the
// result exported. With KONAKLIK_GEZINTI_KLASORU set to a folder every
// screen is saved there as a picture, every layout and print as a PDF, both
// exports as files, and what the screens said is printed.

#include "tests/platform/report/Golden.h"
#include "freelist/ui/Frm_Serbest_Liste_Preview.h"
#include "freelist/ui/frm_serbest_liste_dizayn.h"
#include "photos/FotografBasimiRaporu.h"
#include "photos/FotografTarama.h"
#include "photos/ui/Fotograf_Basimi.h"
#include "photos/ui/Frm_resimtara.h"
#include "platform/forms/KeyFilters.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/scan/SaneScanner.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProcessRunner.h"
#include "platform/sys/ScriptedPrompter.h"
#include "sms/VodVeritabani.h"
#include "sms/ui/frm_OzelSms.h"
#include "sms/ui/frm_SMSSabitBilgiler.h"
#include "sms/ui/frm_SendSms.h"
#include "sms/ui/frmdevamsizlikmesaji.h"
#include "sms/ui/frmdogumgunumesaji.h"
#include "tests/sms/VodGecidiIkizi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/OgrenciUretici.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Several expected numbers below follow from this one, such as the 8 photo sheets, while the 230
// students of the 9th classes and birthday students 50 and 386 are written out. Changing it means
// checking them all.
constexpr int kOgrenci = 500;

// Empty when the variable is unset, which the helpers below take to mean that no pictures are
// saved and no messages printed.
QString klasor() { return qEnvironmentVariable("KONAKLIK_GEZINTI_KLASORU"); }

class FotografMesajListeGezintisi : public studenttest::OgrenciFixture {
protected:
    // The base class goes first because yil() writes to the database it prepares. F1, F2 and M1 to
    // M4 are the codes the photo and message screens are constructed with, so they must be granted
    // before a screen is built.
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::Oturum& o = core::oturum();
        o.OkulIsmi = QStringLiteral("Kırıkhan Anadolu Lisesi");
        for (const char* d : {"F1", "F2", "M1", "M2", "M3", "M4", "L17"})
            o.YazmaYetkileri.insert(QLatin1String(d), QStringLiteral("1"));
        // A failed ASSERT inside yil() returns from yil() alone, but gtest does not run the test
        // body after a fatal failure in SetUp().
        yil();
    }

    // 500 students with photos; the first 230 in the three big 9th classes;
    // guardians' numbers, birthdays and day-strings for the whole year.
    void yil()
    {
        studenttest::ReferanslariUret(yil_);
        studenttest::UretimSecenekleri u;
        u.sayi = kOgrenci;
        // The test later tells a cut photo from a generated one by this width: anything wider than
        // 96 is new.
        u.fotografGenislik = 96;
        u.fotografYukseklik = 128;
        u.devamsizlik = 0;
        u.zimmet = 0;
        QString hata;
        ASSERT_EQ(studenttest::OgrencileriUret(yil_, u, &hata).size(), kOgrenci) << qPrintable(hata);
        // One transaction covers the class update and the 500 updates after it, so they are
        // committed once, at the end.
        db::Transaction tx(yil_);
        // Up to 230 the letter follows the remainder by 3: student 3 is in 9-A, 1 in 9-B, 2 in
        // 9-C. Above that the remainder picks the year and the next division the letter: 234 gives
        // 10 + 0 and 78 % 3 = 0, so 10-A. The guardians' numbers run from 401 to 900 in the middle
        // group, so no two students share one and 230 students mean 230 numbers.
        yil_.execute(QStringLiteral(
                         "UPDATE OgrenciGenel SET Ogr_Sinif = CASE WHEN Ogr_Konaklik_No <= 230 "
                         "THEN '9-' || substr('ABC', Ogr_Konaklik_No % 3 + 1, 1) "
                         "ELSE (10 + Ogr_Konaklik_No % 3) || '-' || substr('ABC', Ogr_Konaklik_No / 3 % 3 + 1, 1) END, "
                         "Ogr_Veli_CepTelefon = '0532 ' || (400 + Ogr_Konaklik_No) || ' 12 34', "
                         "Ogr_CepTelefon = '0555 ' || (100 + Ogr_Konaklik_No) || ' 98 76', "
                         "Ogr_Nufus_Dogum_Tarih = printf('2010%02d%02d', Ogr_Konaklik_No % 12 + 1, "
                         "Ogr_Konaklik_No / 12 % 28 + 1)"),
                     {}, db::FailOnError);
        // Morning and afternoon strings of a whole year: now and then an
        // excused, unexcused, report or home-leave code.
        for (int i = 1; i <= kOgrenci; ++i) {
            QString sabah(372, u' '), oglen(372, u' ');
            for (int g = 0; g < 372; ++g) {
                // g counts from 0, so it stands for day g + 1. For student 1, g = 10 gives (10 +
                // 1) % 11 = 0 and the code at 11 % 6 = 5, an e on day 11. Adding i shifts the
                // pattern from student to student.
                if ((g + i) % 11 == 0) sabah[g] = QStringLiteral("DdRrEe").at((g + i) % 6);
                if ((g + 2 * i) % 13 == 0) oglen[g] = QStringLiteral("DdRE").at((g + i) % 4);
            }
            // An UPDATE that matches no row is not an error, so the roll-call rows must already
            // exist from OgrencileriUret().
            yil_.execute(QStringLiteral("UPDATE OgrenciDevamsizlik SET D_Sabah=?, D_Oglen=? WHERE D_Ogr_Konaklik_No=?"),
                         {sabah, oglen, i}, db::FailOnError);
        }
        tx.commit();
    }

    // Shows the widget and lets pending events run, so that layout and painting are done before
    // the grab. The grab is made and checked even when no folder is set.
    static void resim(QWidget& w, const QString& ad)
    {
        w.show();
        QCoreApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull()) << qPrintable(ad);
        if (!klasor().isEmpty()) img.save(klasor() + u'/' + ad + QStringLiteral(".png"));
    }
    // What the screens said since the last call, printed when pictures are asked for.
    QStringList mesajlar(const char* nerede)
    {
        QStringList out;
        for (int i = gorulen_; i < p_.count(); ++i) out << p_.records().at(i).text;
        // Moving the mark to the end makes each message appear in one report only.
        gorulen_ = p_.count();
        if (!klasor().isEmpty())
            for (const QString& m : out) std::printf("%s: %s\n", nerede, qPrintable(m));
        // The time counts from the construction of the fixture, not from the previous call.
        if (!klasor().isEmpty()) std::printf("-- %s %lld ms\n", nerede, qint64(saat_.elapsed()));
        return out;
    }
    // Runs `adim` on the modal dialog of type T as soon as it is up (the
    // screens open their dialogs with exec()).
    template <class T>
    static void acilincaYap(std::function<void(T&)> adim, bool* yapildi)
    {
        // Has to be called before the click that opens the dialog. The timer fires in the next
        // event loop to run, which is meant to be the dialog's own exec(); a processEvents() in
        // between, as in resim(), would fire it too early. If no visible T is found, yapildi stays
        // false and the caller's check fails. adim has to close the dialog, or exec() does not
        // return.
        QTimer::singleShot(0, [adim, yapildi] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
                    adim(*d);
                    *yapildi = true;
                    // Stops after the first match, because adim may have closed windows that the
                    // list still names.
                    return;
                }
        });
    }
    QString fotograf(qint64 no) const { return core::oturum().FotografKlasoru + u'/' + photos::SekizHane(no) + ".JPG"; }
    // Counts separators and adds one, so 200 numbers hold 199 of them. Returns -1 when the body
    // has no gsms element, which keeps a malformed request apart from a request for one number.
    static int numaraSayisi(const testsupport::RecordedRequest& r)
    {
        // Numbers go out joined by "®" in one element.
        const QString govde = QString::fromUtf8(r.body);
        const QRegularExpression re(QStringLiteral("<gsms>([^<]*)</gsms>"), QRegularExpression::CaseInsensitiveOption);
        const auto m = re.match(govde);
        return m.hasMatch() ? int(m.captured(1).count(u'®')) + 1 : -1;
    }

    // The object on the next line refers to this one. Members are built in order of declaration
    // and destroyed in reverse, so this must stay above it; the same goes for the process runner
    // pair.
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter kullan_{sys::setPrompter, p_};
    sys::RecordingProcessRunner calistirici_;
    sys::ScopedProcessRunner calistir_{sys::setProcessRunner, calistirici_};
    int gorulen_ = 0;
    // Started in the initialiser because a QElapsedTimer has no valid time before start().
    QElapsedTimer saat_ = [] { QElapsedTimer t; t.start(); return t; }();
};

}  // namespace

// The parts build on each other: linux.conf and the saved settings come before the sending
// screens, the counts in the message database follow the first sending, and the second list dialog
// opens what the first one saved.
TEST_F(FotografMesajListeGezintisi, FotografMesajVeListe)
{
    // The birthday screen takes its day from this date, so 5 March has to agree with the birthdays
    // written in yil().
    sys::FakeClock saat(QDateTime(QDate(2027, 3, 5), QTime(10, 0)));
    sys::ScopedClock s(sys::setClock, saat);
    mesajlar("yil");

    // --- Photos: SANE's test scanner, configured for a colour pattern.
    QTemporaryDir sane;
    ASSERT_TRUE(sane.isValid());
    // dll.conf names the backends SANE loads, so the test backend is the only one.
    testsupport::writeBytes(sane.filePath(QStringLiteral("dll.conf")), "test\n");
    testsupport::writeBytes(sane.filePath(QStringLiteral("test.conf")),
                            "number_of_devices 1\nmode Color\ntest-picture \"Color pattern\"\n");
    // Set before the scanner is made, so that SANE finds this folder when it starts up.
    qputenv("SANE_CONFIG_DIR", sane.path().toLocal8Bit());
    scan::setScanner(scan::makeSaneScanner({150, QRectF(0, 0, 90, 120)}));
    core::FotografKlasorleriniHazirla();
    // The bytes of the generated photo, kept before the screen replaces the file, for the
    // comparison after the cutting.
    const QByteArray eski = [&] {
        QFile f(fotograf(12));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
        photos::Frm_resimtara f(QStringLiteral("F1"));
        resim(f, QStringLiteral("01_Frm_resimtara_bos"));
        f.Command3->click();
        EXPECT_TRUE(f.Picture6->isVisibleTo(&f));
        resim(f, QStringLiteral("02_Frm_resimtara_tarama_paneli"));
        f.PanelTiklandi(1);  // "Taramaya Başla"
        mesajlar("tarama");
        ASSERT_TRUE(f.Picture2->isEnabled()) << "the scanned picture did not arrive";
        // Selections are given in the coordinates of the picture widget, so its size is read after
        // the scan has arrived.
        const QSize boy = f.Picture2->size();
        // Five parts of the one picture, one per student; the fifth typed
        // with leading zeros.
        const struct {
            qreal x, y;
            const char* no;
        } parcalar[] = {{0.05, 0.05, "12"}, {0.55, 0.05, "13"}, {0.05, 0.55, "14"}, {0.55, 0.55, "15"},
                        {0.30, 0.30, "00000016"}};
        for (const auto& p : parcalar) {
            // Each part is 0.35 of the width and 0.4 of the height. The one furthest right and
            // down starts at 0.55 and ends at 0.90 and 0.95, so all stay inside the picture. The
            // fifth, from 0.30, overlaps the others.
            f.secimBasla(QPointF(p.x * boy.width(), p.y * boy.height()));
            f.secimSurdur(QPointF((p.x + 0.35) * boy.width(), (p.y + 0.4) * boy.height()));
            f.secimBitir();
            f.Command2->click();  // "Resim Al"
            // The number box opens only once a part has been cut, so a failure here points to the
            // selection and not to the typing.
            ASSERT_TRUE(f.Text1->isEnabled());
            QTest::keyClicks(f.Text1, QLatin1String(p.no));
            if (QLatin1String(p.no) == QLatin1String("14")) resim(f, QStringLiteral("03_Frm_resimtara_secim"));
            // Return stores the cut part under the typed number; the files are read back after the
            // loop.
            QTest::keyClick(f.Text1, Qt::Key_Return);
        }
        mesajlar("kesim");
        for (qint64 no : {12, 13, 14, 15, 16}) {
            const QImage im(fotograf(no));
            EXPECT_FALSE(im.isNull()) << no;
            EXPECT_GT(im.width(), 96) << no << ": cut from the full scan, not the generated photo";
        }
        // Two places of a colour pattern must give two different pictures; equal ones would mean
        // that the selection is ignored.
        EXPECT_NE(QImage(fotograf(12)), QImage(fotograf(13)));
        QFile f12(fotograf(12));
        ASSERT_TRUE(f12.open(QIODevice::ReadOnly));
        EXPECT_NE(f12.readAll(), eski);

        // The sixth from a JPEG, the whole picture.
        QImage j(480, 640, QImage::Format_RGB32);
        j.fill(qRgb(240, 230, 200));
        QPainter pn(&j);
        pn.setBrush(QColor(60, 90, 160));
        pn.drawEllipse(QRect(140, 120, 200, 260));
        // The painter has to finish before the image is saved.
        pn.end();
        const QString jpeg = dir_.file(QStringLiteral("vesikalik.jpg"));
        ASSERT_TRUE(j.save(jpeg, "JPG", 92));
        // The answer is queued first because the click asks for the file name at once. The same
        // order holds for the save and print answers below.
        p_.answerOpenFile(jpeg);
        f.Command1->click();
        // The selection keeps 20 pixels away from the edges, so nearly all of the 480 pixel wide
        // image is cut.
        f.secimBasla(QPointF(20, 20));
        f.secimSurdur(QPointF(f.Picture2->width() - 20, f.Picture2->height() - 20));
        f.secimBitir();
        f.Command2->click();
        QTest::keyClicks(f.Text1, QStringLiteral("17"));
        resim(f, QStringLiteral("04_Frm_resimtara_jpeg"));
        QTest::keyClick(f.Text1, Qt::Key_Return);
        mesajlar("jpeg");
        EXPECT_GT(QImage(fotograf(17)).width(), 200);
    }
    // The scanner is a global setting, so it is taken out again once the photo part is over.
    scan::setScanner(nullptr);

    // --- The 64-photo sheets of all 500.
    {
        photos::Fotograf_Basimi f(QStringLiteral("F2"));
        ASSERT_EQ(f.izgara().maxRows(), kOgrenci);
        f.Option3->click();  // 64 a page
        f.Text1->setText(QStringLiteral("1"));
        f.Command3->click();
        EXPECT_EQ(f.fotografListesi().size(), kOgrenci);
        // 500 photos at 64 a page fill 7 sheets and leave 52 for an eighth.
        EXPECT_EQ(f.Label4->text(), QStringLiteral("8"));
        resim(f, QStringLiteral("05_Fotograf_Basimi"));
        int sayfa = 0;
        // Takes the place of showing the report: it is run here, its pages are counted and, when a
        // folder is set, written as a PDF.
        f.raporuGoster = [&](photos::FotografBasimiRaporu& r) {
            r.run();
            sayfa = r.pages().count();
            EXPECT_EQ(goldens::pdfToFolder(r.pages(), "KONAKLIK_GEZINTI_KLASORU", QStringLiteral("06_fotograf_basimi64")), "");
        };
        f.Command2->click();
        EXPECT_EQ(sayfa, 8);
        mesajlar("fotograf basimi");
    }

    // --- The message settings, typed in: package of 100.
    smstest::VodGecidiIkizi ikiz;
    // Written before the first sending screen opens, since the gateway's address comes from this
    // file.
    testsupport::writeBytes(dir_.path() + QStringLiteral("/linux.conf"),
                            "[vod]\nadres=" + ikiz.sunucu().adres.toUtf8() + "\n");
    {
        sms::frm_SMSSabitBilgiler f(QStringLiteral("M1"));
        f.Txt_SMSUser->setText(QStringLiteral("kirikhanal"));
        // The quote and the ampersand have a meaning in SQL and in XML, so a value pasted in
        // without escaping would break the save or the request.
        f.Txt_SMSPass->setText(QStringLiteral("Gizli'1&2"));
        f.OpPaket[0]->click();
        resim(f, QStringLiteral("07_frm_SMSSabitBilgiler"));
        EXPECT_TRUE(f.Command1_Click());
        mesajlar("sabit bilgiler");
    }

    // --- A free text to the guardians of 9-A to 9-C: 230 numbers, requests
    // of 200 and 30; the second answers "ERROR 2", the next click sends the 30.
    ikiz.sonuc("OK 700001");
    // Two answers are queued for three requests. The retry and the later screens get the double's
    // own answer, which the checks below expect to count as sent.
    ikiz.sonuc("ERROR 2");
    {
        sms::frm_OzelSms f(QStringLiteral("M2"), nullptr, QStringLiteral("Veli"));
        f.CmbSinif[0]->setCurrentText(QStringLiteral("9-A"));
        f.CmbSinif[1]->setCurrentText(QStringLiteral("9-C"));
        f.Cmd_Goster_Click();
        ASSERT_EQ(f.izgara().maxRows(), 230);
        f.Command3_Click();
        // The button switches the selection, and the first click may have cleared it; a second
        // click then selects the rows.
        if (!f.seciliVar()) f.Command3_Click();
        f.Text1->setFocus();
        f.Text1->setPlainText(QStringLiteral("Veli toplantımız 12 Mart Cuma günü saat 14.00'te yapılacaktır."));
        resim(f, QStringLiteral("08_frm_OzelSms"));
        bool yapildi = false;
        acilincaYap<sms::frm_SendSms>(
            [&](sms::frm_SendSms& d) {
                resim(d, QStringLiteral("09_frm_SendSms_acilis"));
                d.Cmd_SendSMS_Click();
                // The first click sends both requests. The first 200 numbers stay sent although
                // the second request is refused, and only 30 remain for the next click.
                EXPECT_EQ(d.StatusBar1->currentMessage(), QStringLiteral("Mesaj miktarınız yetersiz."));
                EXPECT_EQ(d.Lbl_SMSGonderilen->text(), QStringLiteral("200"));
                EXPECT_EQ(d.Lbl_SMSGonderilemeyen->text(), QStringLiteral("30"));
                resim(d, QStringLiteral("10_frm_SendSms_error2"));
                d.Cmd_SendSMS_Click();
                EXPECT_EQ(d.StatusBar1->currentMessage(), QStringLiteral("Mesaj Gönderildi."));
                EXPECT_EQ(d.Lbl_SMSGonderilemeyen->text(), QStringLiteral("0"));
                resim(d, QStringLiteral("11_frm_SendSms_tamam"));
                // Closing the dialog ends its exec(), so Cmd_SmsGonder_Click() below can return.
                d.Cmd_Exit->click();
            },
            &yapildi);
        f.Cmd_SmsGonder_Click();
        // Without this check the test could pass with the dialog never opened and the expectations
        // inside it never run.
        EXPECT_TRUE(yapildi);
        mesajlar("ozel sms");
        const auto istekler = ikiz.istekler();
        ASSERT_EQ(istekler.size(), 3);
        EXPECT_EQ(numaraSayisi(istekler[0]), 200);
        EXPECT_EQ(numaraSayisi(istekler[1]), 30);
        EXPECT_EQ(numaraSayisi(istekler[2]), 30);
        // Equal bodies mean that the retry holds the same 30 numbers and the same text, and none
        // of the 200 already sent.
        EXPECT_EQ(istekler[1].body, istekler[2].body) << "the retry sends exactly the rest";
        f.reject();
    }
    db::Database vod = sms::SMSdatabaseopen();
    // One detail row for each number: the 30 that were sent twice are not stored twice.
    EXPECT_EQ(vod.scalar(QStringLiteral("SELECT COUNT(*) FROM SMSDetay")).asInt(), 230);
    // Three requests leave two log rows, not three.
    EXPECT_EQ(vod.scalar(QStringLiteral("SELECT COUNT(*) FROM SMSLog")).asInt(), 2);

    // --- Absence messages to class 10-A.
    {
        sms::frmdevamsizlikmesaji f(QStringLiteral("M3"));
        // The two boxes are the ends of a range, so the same class in both selects that class
        // alone.
        f.CmbSinif[0]->setCurrentText(QStringLiteral("10-A"));
        f.CmbSinif[1]->setCurrentText(QStringLiteral("10-A"));
        f.Cmd_Goster_Click();
        const int n = f.izgara().maxRows();
        ASSERT_GT(n, 0);
        f.Command3_Click();
        if (!f.seciliVar()) f.Command3_Click();
        f.izgara().setActiveCell(1, 2);
        resim(f, QStringLiteral("12_frmdevamsizlikmesaji"));
        // OZURLU occurs in the sentence with the totals and not in the one about home leave, so
        // this also shows which of the two was built.
        EXPECT_TRUE(f.DevamsizlikMetni(1).contains(QStringLiteral("OZURLU"))) << qPrintable(f.DevamsizlikMetni(1));
        bool yapildi = false;
        acilincaYap<sms::frm_SendSms>(
            [&](sms::frm_SendSms& d) {
                d.Cmd_SendSMS_Click();
                EXPECT_EQ(d.Lbl_SMSGonderilemeyen->text(), QStringLiteral("0"));
                resim(d, QStringLiteral("13_frm_SendSms_devamsizlik"));
                d.Cmd_Exit->click();
            },
            &yapildi);
        p_.answerMessage(sys::vbYes);  // should a text be too long
        f.Cmd_SmsGonder_Click();
        EXPECT_TRUE(yapildi);
        mesajlar("devamsizlik");
        f.reject();
    }

    // --- Birthday messages of 5 March (students 50 and 386).
    {
        sms::frmdogumgunumesaji f(QStringLiteral("M4"));
        EXPECT_EQ(f.Com_Gun->currentText(), QStringLiteral("5"));
        f.Cmd_Goster_Click();
        // Student 50 has month 50 % 12 + 1 = 3 and day 50 / 12 % 28 + 1 = 5. For 386 the remainder
        // is 2 again, and 386 / 12 = 32 with 32 % 28 = 4 gives day 5 as well.
        ASSERT_EQ(f.izgara().maxRows(), 2);
        f.Command3_Click();
        if (!f.seciliVar()) f.Command3_Click();
        f.izgara().setActiveCell(1, 2);
        resim(f, QStringLiteral("14_frmdogumgunumesaji"));
        bool yapildi = false;
        acilincaYap<sms::frm_SendSms>(
            [&](sms::frm_SendSms& d) {
                d.Cmd_SendSMS_Click();
                EXPECT_EQ(d.StatusBar1->currentMessage(), QStringLiteral("Mesaj Gönderildi."));
                resim(d, QStringLiteral("15_frm_SendSms_dogumgunu"));
                d.Cmd_Exit->click();
            },
            &yapildi);
        f.Cmd_SmsGonder_Click();
        EXPECT_TRUE(yapildi);
        mesajlar("dogum gunu");
        f.reject();
    }
    // This handle stayed open while the absence and birthday screens were sending.
    vod.close();

    // --- A list of eight fields: designed, saved, opened again, previewed
    // four pages at a time, pages 2-3 printed, exported.
    const QString ad = QStringLiteral("Veli İletişim Listesi");
    const QStringList alanlar = {"A_Ogr_Konaklik_No", "Ogr_Adi",      "Ogr_Soyadi",          "Ogr_Sinif",
                                 "Okul_Adi",          "A_Ogr_Oda_No", "Ogr_Veli_CepTelefon", "Ogr_Nufus_Dogum_Tarih"};
    {
        freelist::frm_serbest_liste_dizayn e;
        ASSERT_TRUE(e.acildi());
        e.Cmd_Yeni_Click();
        // The new list is the last row of the grid, and its name is typed into column 1.
        e.listeler().setText(e.listeler().maxRows(), 1, ad);
        for (const QString& k : alanlar) {
            int r = 1;
            while (r <= e.katalog().maxRows() && e.katalog().text(r, 4).compare(k, Qt::CaseInsensitive) != 0) ++r;
            // The search runs one past the last row when a key is missing, so r within the grid
            // means that the field was found.
            ASSERT_LE(r, e.katalog().maxRows()) << qPrintable(k);
            e.katalogTiklandi(r);
            e.Command3_Click();
        }
        ASSERT_EQ(e.secilen().maxRows(), 8);
        resim(e, QStringLiteral("16_frm_serbest_liste_dizayn_yeni"));
        ASSERT_TRUE(e.Cmd_Kaydet_Click());
        mesajlar("liste kaydet");
        EXPECT_FALSE(e.hasUnsavedChanges());
    }
    {
        // A new dialog, so the name and the eight fields have to come from what was saved and not
        // from the first dialog's memory.
        freelist::frm_serbest_liste_dizayn e;
        ASSERT_EQ(e.listeler().maxRows(), 1);
        // The grid points at row 1 as it opens: a click there does nothing, "Liste Aç" opens it.
        e.listeler().setActiveCell(1, 1);
        e.Cmd_Goster_Click();
        ASSERT_EQ(e.secilen().maxRows(), 8);
        e.cmdGoster_Click();
        EXPECT_EQ(e.sonuc().maxRows(), kOgrenci);
        resim(e, QStringLiteral("17_frm_serbest_liste_dizayn_acildi"));

        bool yapildi = false;
        int sayfalar = 0;
        // Without a folder the print goes to the fixture's own directory, so the page check runs
        // either way.
        const QString pdf = klasor().isEmpty() ? dir_.file(QStringLiteral("liste.pdf"))
                                               : klasor() + QStringLiteral("/19_serbest_liste_s2-3.pdf");
        acilincaYap<freelist::Frm_Serbest_Liste_Preview>(
            [&](freelist::Frm_Serbest_Liste_Preview& p) {
                sayfalar = p.sayfaSayisi();
                p.Cmd_MultiPage->trigger();
                EXPECT_TRUE(p.Spr_Preview->multiPage());
                resim(p, QStringLiteral("18_Frm_Serbest_Liste_Preview_2x2"));
                // Stands in for the user's answer in the print dialog, and has to be queued before
                // Cmd_Print is triggered.
                sys::PrintChoice c;
                c.accepted = true;
                c.outputFile = pdf;
                c.fromPage = 2;
                c.toPage = 3;
                p_.answerPrint(c);
                p.Cmd_Print->trigger();
                p.Cmd_Close->trigger();
            },
            &yapildi);
        e.cmdYazdir_Click();
        EXPECT_TRUE(yapildi);
        // Pages 2 to 3 can only be printed in full if the list has at least three.
        EXPECT_GE(sayfalar, 3);
        const QString info = testsupport::runTool(QStringLiteral("pdfinfo"), {pdf});
        // No output from pdfinfo, as when the tool is not installed, skips the page check and does
        // not fail the test.
        if (!info.isEmpty()) {
            // Pages 2 and 3 make two pages. The word boundary keeps a count such as 20 from
            // matching.
            EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << qPrintable(info);
        }
        mesajlar("onizleme");

        const QString cikti = klasor().isEmpty() ? dir_.path() : klasor();
        const QString xlsx = cikti + QStringLiteral("/20_Serbest_Rapor.xlsx");
        const QString csv = cikti + QStringLiteral("/21_Serbest_Rapor.txt");
        p_.answerSaveFile(xlsx);
        e.Cmd_Excel_Click();
        p_.answerSaveFile(csv);
        e.CmdDosya_Click();
        mesajlar("disa aktarim");
        // A rough lower limit that tells a real workbook from an empty or broken file; its
        // contents are not checked.
        EXPECT_GT(QFileInfo(xlsx).size(), 1000);
        QFile c(csv);
        ASSERT_TRUE(c.open(QIODevice::ReadOnly));
        // One line for each student and one for the headings, 501 in all. The count also requires
        // a line end after the last row and none inside a field.
        EXPECT_EQ(c.readAll().count("\r\n"), kOgrenci + 1);
        e.close();
    }
}
