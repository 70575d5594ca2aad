// The screen that mails the year's data to support, against a loopback SMTP
// server. With KONAKLIK_MAINTENANCE_SHOTS set the screen is saved there.

#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/VeriDosyalari.h"
#include "maintenance/DestekGonderimi.h"
#include "maintenance/EPosta.h"
#include "maintenance/ui/BakimEkranlari.h"
#include "maintenance/ui/Frm_NerkoyaBilgiGonder.h"
#include "platform/sys/ScriptedPrompter.h"
#include "platform/sys/ZipArsiv.h"
#include "platform/text/Cp1254.h"
#include "tests/support/LoopbackSmtpServer.h"
#include "tests/maintenance/MudurKullanicisi.h"
#include "tests/students/OgrenciFixture.h"

namespace {

using maintenance::Frm_NerkoyaBilgiGonder;
using DestekSonucu = Frm_NerkoyaBilgiGonder::Sonuc;

// Each test starts with a manager user in the settings, the right to S2, two destinations and mail
// settings that point to the loopback server.
class DestekEkraniTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // The fixture's handles are closed before the user is added, and the engine is emptied
        // afterwards, so the screen opens the files itself with the new user already in them.
        yil_.close();
        arsiv_.close();
        // A fatal failure inside a helper only leaves the helper; the macro makes it end SetUp as
        // well.
        ASSERT_NO_FATAL_FAILURE(bakimtest::MudurKullanicisiEkle());
        db::Engine::closeAll();
        // "1" grants the right to this screen's node; the refusal case in the second test sets
        // "0".
        core::oturum().YazmaYetkileri[QStringLiteral("S2")] = QStringLiteral("1");
        adresleriYaz();
        maintenance::EPostaAyarlari a;
        a.smtp = sunucu.address();
        a.adSoyad = QStringLiteral("Ayşe Yılmaz");
        a.eMail = QStringLiteral("pansiyon@okul.example");
        ASSERT_EQ(maintenance::EPostaAyarlariniYaz(a), QString());
    }

    static void adresleriYaz()
    {
        // Written in code page 1254 because "Bölge" has a letter outside ASCII, and the first test
        // expects to read it back intact in the question.
        testsupport::writeBytes(maintenance::DestekAdresDosyasi(),
                                text::toCp1254(QStringLiteral("[E-Mail]\r\nGenel Merkez Programlama=destek@yazilim.example\r\n"
                                                              "Ankara Bölge=ankara@yazilim.example\r\n")));
    }

    // Nothing of the packing stays in the data root or the year folder.
    void izKalmadi()
    {
        // Names that begin with a dot count as hidden on Unix, and QDir leaves them out unless
        // QDir::Hidden is given.
        EXPECT_TRUE(QDir(core::oturum().ProgramKlasoru)
                        .entryList({QStringLiteral(".destek-*")}, QDir::AllEntries | QDir::Hidden)
                        .isEmpty());
        EXPECT_TRUE(QDir(core::YilKlasoru()).entryList({QStringLiteral("*.ZIP"), QStringLiteral("*.zip")}).isEmpty());
    }

    static void resim(QWidget& w, const char* ad)
    {
        const QString klasor = qEnvironmentVariable("KONAKLIK_MAINTENANCE_SHOTS");
        // The folder must already exist: save does not create it, and its result is ignored, so a
        // failed picture never fails a test.
        if (!klasor.isEmpty()) w.grab().save(klasor + u'/' + QString::fromUtf8(ad) + QStringLiteral(".png"));
    }

    testsupport::LoopbackSmtpServer sunucu;
    sys::ScriptedPrompter soru;
    // Declared after soru because it refers to it. Members are destroyed in reverse order, so it
    // is gone before the prompter is.
    sys::ScopedPrompter kullan{sys::setPrompter, soru};
};

TEST_F(DestekEkraniTest, ShowsWhatGoesAsksThenMailsTheArchiveWithoutTheUsers)
{
    EXPECT_EQ(maintenance::EkraninDugumu(QStringLiteral("Frm_NerkoyaBilgiGonder")), QStringLiteral("S2"));
    Frm_NerkoyaBilgiGonder w{QStringLiteral("S2")};
    w.show();
    ASSERT_EQ(w.vaSpread1->rowCount(), 2);
    // -1 stands for no choice; nothing is preselected, so the user has to pick a destination.
    EXPECT_EQ(w.seciliSatir(), -1);
    w.AdresSec(0);
    // Only one destination can be chosen: row 1 takes over from row 0, whose tick column goes back
    // to "0", and the -1 that follows leaves row 1 chosen.
    w.AdresSec(1);
    w.AdresSec(-1);  // the heading row
    EXPECT_EQ(w.seciliSatir(), 1);
    EXPECT_EQ(w.vaSpread1->item(0, 2)->text(), QStringLiteral("0"));
    w.Text1_0->setText(QStringLiteral("Ayşe Yılmaz"));
    w.Text1_1->setText(QStringLiteral("Mehmet Bey"));
    resim(w, "Frm_NerkoyaBilgiGonder");

    soru.answerMessage(sys::vbYes);
    EXPECT_EQ(w.Command1_Click(), DestekSonucu::Gonderildi);

    ASSERT_GE(soru.count(), 2);
    // The question comes just before the closing message, so it is the last box but one: with two
    // boxes recorded, index 0.
    const QString sorulan = soru.records().at(soru.count() - 2).text;
    for (const char* parca : {"KONAKLIK.MDB", "ARSIV.MDB", "STARTUP.MDB", "kullanıcı bilgileri ve şifreler çıkarıldı",
                              "KON2026-2027.ZIP", "parolasız", "Ankara Bölge <ankara@yazilim.example>"})
        EXPECT_TRUE(sorulan.contains(QString::fromUtf8(parca))) << parca << "\n" << qPrintable(sorulan);
    EXPECT_EQ(soru.last().text, QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. \r\n"));
    EXPECT_EQ(w.result(), QDialog::Accepted);

    ASSERT_EQ(sunucu.messages().size(), 1);
    const QList<QByteArray> alicilar = sunucu.commands("RCPT");
    // Two destinations are listed but only one RCPT may reach the server, so the row that lost its
    // tick gets no copy.
    ASSERT_EQ(alicilar.size(), 1);
    EXPECT_TRUE(alicilar.first().contains("ankara@yazilim.example"));
    const QByteArray ileti = sunucu.messages().first();
    // The body is expected with plain ASCII letters, "icin" and not "için".
    EXPECT_TRUE(testsupport::mimePartBody(ileti, "Content-Type: text/plain").contains("Mehmet Bey icin gonderilen bilgiler"))
        << ileti.left(2000).constData();
    // Finds the part by the archive's name and takes its body, so the checks below run on what
    // really travelled and not on a file left on disk.
    const QByteArray ek = testsupport::mimePartBody(ileti, "KON2026-2027.ZIP");
    ASSERT_FALSE(ek.isEmpty());

    QTemporaryDir gelen;
    const QString zip = gelen.filePath(QStringLiteral("KON2026-2027.ZIP"));
    testsupport::writeBytes(zip, ek);
    QStringList girisler = sys::zipEntryNames(zip);
    // Upper case and sorting make the comparison independent of how the names are written and of
    // their order in the archive. The exact list also fails on an extra file.
    for (QString& g : girisler) g = g.toUpper();
    girisler.sort();
    EXPECT_EQ(girisler, (QStringList{QStringLiteral("ARSIV.MDB"), QStringLiteral("KONAKLIK.MDB"),
                                     QStringLiteral("STARTUP.MDB")}));
    ASSERT_TRUE(sys::unzipTo(zip, gelen.path()).ok);
    {
        db::Database ayar = db::Database::open(gelen.filePath(QStringLiteral("STARTUP.MDB")));
        // The question promised that users and passwords were taken out; this confirms it in the
        // copy that was sent.
        EXPECT_FALSE(ayar.tableExists(QStringLiteral("Kullanicilar")));
    }
    // Releases the unpacked database before the temporary folder is deleted at the end of the
    // test.
    db::Engine::closeAll();
    izKalmadi();
}

TEST_F(DestekEkraniTest, NothingLeavesWithoutRightAddressPackingOrAYes)
{
    // One way for the sending to stop: hazirla breaks one condition after the normal state has
    // been restored, and the rest is what the screen must then answer.
    struct Durum {
        const char* ad;
        std::function<void()> hazirla;
        int cevap;  // to the question before sending (0: none asked)
        DestekSonucu sonuc;
        const char* mesaj;  // in the last box shown
    };
    // The order matters. Each turn restores the right and the address file but not the settings
    // database, so the case that overwrites it has to come last.
    const Durum durumlar[] = {
        {"no right", [] { core::oturum().YazmaYetkileri[QStringLiteral("S2")] = QStringLiteral("0"); }, 0,
         DestekSonucu::Yetkisiz, "yetkiniz yok"},
        {"no destination set", [] { QFile::remove(maintenance::DestekAdresDosyasi()); }, 0, DestekSonucu::AdresYok,
         "destek.lst"},
        {"user says no", [] {}, sys::vbNo, DestekSonucu::Vazgecildi, "Bilgiler gönderilsin mi?"},
        // Last: the settings stay broken.
        {"settings unreadable",
         [] {
             // The engine lets go of the settings database before its file is overwritten with
             // bytes that are no database.
             db::Engine::closeAll();
             testsupport::writeBytes(core::SabitDbYolu(), "bozuk");
         },
         0, DestekSonucu::Paketlenemedi, "'STARTUP.MDB'"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        soru.clear();
        core::oturum().YazmaYetkileri[QStringLiteral("S2")] = QStringLiteral("1");
        adresleriYaz();
        // Runs after the two resets, which would otherwise undo it, and before the screen is
        // built, so the screen meets the broken state from the start.
        d.hazirla();
        Frm_NerkoyaBilgiGonder w{QStringLiteral("S2")};
        w.show();
        // Without the address file the grid has no rows, so there is nothing to choose in that
        // case.
        if (w.vaSpread1->rowCount() > 0) w.AdresSec(0);
        if (d.cevap) soru.answerMessage(d.cevap);
        EXPECT_EQ(w.Command1_Click(), d.sonuc);
        ASSERT_GE(soru.count(), 1);
        // When the user says no, no further box follows, so the last one is the question itself;
        // in the other cases it is the refusal or the error.
        EXPECT_TRUE(soru.last().text.contains(QString::fromUtf8(d.mesaj))) << qPrintable(soru.last().text);
        // The screen stays open with its button enabled, so the user can correct the cause and try
        // again.
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.Command1->isEnabled());
        EXPECT_TRUE(sunucu.messages().isEmpty());
        izKalmadi();
    }
    // With no destination ticked the grid is asked for first.
    soru.clear();
    testsupport::writeBytes(maintenance::DestekAdresDosyasi(), "[E-Mail]\r\nGenel Merkez=destek@yazilim.example\r\n");
    Frm_NerkoyaBilgiGonder w{QStringLiteral("S2")};
    // The settings are still broken from the last case, yet the result is Secilmedi and not
    // Paketlenemedi: the choice is checked before any packing starts.
    EXPECT_EQ(w.Command1_Click(), DestekSonucu::Secilmedi);
    EXPECT_EQ(soru.last().text, QStringLiteral("Lütfen Bilgilerin Gönderileceği Adresi Seçiniz !!"));
    EXPECT_TRUE(sunucu.messages().isEmpty());
}

}  // namespace
