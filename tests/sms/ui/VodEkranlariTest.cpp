// The message screens over a real year file: the settings screen's load,
// key filter, refused and allowed save; the free-text screen's list, ticks,
// counter and hand-over; the send dialog against the gateway double (marks,
// counters, retry, the write right); the birthday and absence screens' texts.

#include "sms/ui/VodEkranlari.h"
#include "sms/ui/frm_OzelSms.h"
#include "sms/ui/frm_SMSSabitBilgiler.h"
#include "sms/ui/frm_SendSms.h"
#include "sms/ui/frmdevamsizlikmesaji.h"
#include "sms/ui/frmdogumgunumesaji.h"

#include "core/MetinSifrele.h"
#include "core/Tarih.h"
#include "platform/forms/KeyFilters.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "sms/VodMetin.h"
#include "sms/VodVeritabani.h"
#include "tests/sms/VodGecidiIkizi.h"
#include "tests/students/OgrenciFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace sms;

namespace {

class VodEkranTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().OkulIsmi = QStringLiteral("Atatürk Anadolu Lisesi");
        eskiAcici_ = gonderimAcici();
        gonderimAcici() = [this](const AliciListesi& l, int m, const QString& t, const VodAyarlari& a, const QString& d,
                                 QWidget*) {
            gonderilen_ = l;
            metod_ = m;
            tur_ = t;
            ayar_ = a;
            dugum_ = d;
            return true;
        };
    }
    void TearDown() override
    {
        gonderimAcici() = eskiAcici_;
        OgrenciFixture::TearDown();
    }
    void ogrenci(qint64 no, const QString& adi, const QString& soyadi, const QString& sinif, const QString& veli,
                 const QString& dogum = QStringLiteral("20100305"))
    {
        yil_.execute(QStringLiteral("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                    "Ogr_Sinif, Ogr_Veli_CepTelefon, Ogr_CepTelefon, Ogr_Nufus_Dogum_Tarih) "
                                    "VALUES (?,?,?,?,?,?,?,?)"),
                     {no, 1000 + no, adi, soyadi, sinif, veli, QStringLiteral("0555 123 45 %1").arg(10 + no), dogum},
                     db::FailOnError);
    }
    void ayarSatiri(int paket = 100)
    {
        yil_.execute(QStringLiteral("INSERT INTO SabitBilgiler (Ulke_Kodu, GSM_Number, GSM_Prefix, SMSUser, SMSPass, "
                                    "SMS_Paket) VALUES ('90', 7, 3, ?, ?, ?)"),
                     {core::MetinSifrele(QStringLiteral("okul")), core::MetinSifrele(QStringLiteral("sifre")), paket},
                     db::FailOnError);
    }
    void hak(const char* dugum) { core::oturum().YazmaYetkileri.insert(QLatin1String(dugum), QStringLiteral("1")); }
    static void yaz(forms::LimitedTextEdit* k, const QString& m)
    {
        k->setFocus();
        k->setPlainText(m);
    }
    bool soruldu(const QString& metin) const
    {
        for (const auto& r : p_.records())
            if (r.text.contains(metin)) return true;
        return false;
    }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    GonderimAcici eskiAcici_;
    AliciListesi gonderilen_;
    int metod_ = 0;
    QString tur_, dugum_;
    VodAyarlari ayar_;
};

}  // namespace

TEST_F(VodEkranTest, EkranlarKayitliDugumleriyle)
{
    EXPECT_EQ(Ekranlar(), (QStringList{"frm_SMSSabitBilgiler", "frm_OzelSms", "frmdevamsizlikmesaji",
                                       "frmdogumgunumesaji"}));
    EXPECT_EQ(EkraninDugumu(QStringLiteral("frm_SMSSabitBilgiler")), QStringLiteral("M1"));
    EXPECT_EQ(EkraninDugumu(QStringLiteral("frmdogumgunumesaji")), QStringLiteral("M4"));
}

TEST_F(VodEkranTest, SabitBilgilerBosTabloYetkisizVeYetkiliKayit)
{
    frm_SMSSabitBilgiler f(QStringLiteral("M1"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Sabit Bilgiler"));
    EXPECT_EQ(f.Txt_UlkeKodu->text(), QStringLiteral("90"));
    EXPECT_EQ(f.Txt_GSMKoduHane->text(), QStringLiteral("3"));
    EXPECT_EQ(f.Txt_GSMNoHane->text(), QStringLiteral("7"));
    EXPECT_TRUE(f.OpPaket[3]->isChecked());
    EXPECT_FALSE(f.Command1->isEnabled());

    // Letters are discarded in the number boxes; "." passes.
    f.Txt_GSMNoHane->clear();
    QTest::keyClicks(f.Txt_GSMNoHane, QStringLiteral("a7.b"));
    EXPECT_EQ(f.Txt_GSMNoHane->text(), QStringLiteral("7."));
    f.Txt_SMSUser->setText(QStringLiteral(" okul "));
    f.Txt_SMSPass->setText(QStringLiteral("gizli"));
    f.OpPaket[4]->click();
    EXPECT_TRUE(f.Command1->isEnabled());

    // Without the right nothing is stored and the edits stay marked.
    EXPECT_FALSE(f.Command1_Click());
    EXPECT_TRUE(soruldu(QStringLiteral("Bu programda değişiklik yapma yetkiniz yok.")));
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_EQ(sayi(yil_, QStringLiteral("SELECT COUNT(*) FROM SabitBilgiler")), 0);

    hak("M1");
    EXPECT_TRUE(f.Command1_Click());
    EXPECT_FALSE(f.Command1->isEnabled());
    const VodAyarOkumasi o = SmsAyarlariniOku(yil_);
    EXPECT_EQ(o.ayarlar.SmsKullanici, QStringLiteral("okul"));
    EXPECT_EQ(o.ayarlar.SmsPaket, 25);
    EXPECT_EQ(o.ayarlar.GsmNoHane, 7);

    frm_SMSSabitBilgiler g(QStringLiteral("M1"));
    EXPECT_EQ(g.Txt_SMSUser->text(), QStringLiteral("okul"));
    EXPECT_EQ(g.Txt_SMSPass->text(), QStringLiteral("gizli"));
    EXPECT_TRUE(g.OpPaket[4]->isChecked());
    EXPECT_FALSE(g.Command1->isEnabled());
}

TEST_F(VodEkranTest, OzelSmsAyarYokBildirilirListeIsaretSayacVeTeslim)
{
    ogrenci(1, QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("9-A"), QStringLiteral("0532 111 22 33"));
    ogrenci(2, QStringLiteral("Can"), QStringLiteral("Öztürk"), QStringLiteral("9-B"), QString());
    ogrenci(3, QStringLiteral("Efe"), QStringLiteral("Şahin"), QStringLiteral("10-A"), QStringLiteral("*0532 999 9999"));
    frm_OzelSms f(QStringLiteral("M2"), nullptr, QStringLiteral("Veli"));
    EXPECT_TRUE(soruldu(QStringLiteral("VOD ayarları (Sabit Bilgiler) kaydedilmemiş")));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Veliye Özel VOD Gönderme"));
    EXPECT_EQ(f.Text2->toPlainText(), QStringLiteral("Atatürk Anadolu Lisesi"));
    EXPECT_EQ(f.CmbSinif[0]->count(), 4);  // "" 10-A 9-A 9-B
    grid::Grid& g = f.izgara();
    EXPECT_EQ(g.headerText(7), QStringLiteral("Veli GSM"));

    f.CmbSinif[0]->setCurrentText(QStringLiteral("9-A"));
    f.Cmd_Goster_Click();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(2, 4), QStringLiteral("Can"));

    // A row without a number springs back.
    g.toggleCheck(2, 1);
    EXPECT_EQ(g.text(2, 1), QStringLiteral("0"));
    EXPECT_FALSE(f.seciliVar());
    g.toggleCheck(1, 1);
    EXPECT_TRUE(f.seciliVar());
    EXPECT_FALSE(f.Cmd_SmsGonder->isEnabled());  // no message yet

    const int bos = f.kalan();
    EXPECT_EQ(bos, 160 - 23);
    EXPECT_EQ(f.Label2->text(), QString::number(bos));
    yaz(f.Text1, QStringLiteral("Veli toplantısı Cuma günü."));
    EXPECT_EQ(f.kalan(), bos - 26);
    EXPECT_TRUE(f.Cmd_SmsGonder->isEnabled());
    // Pasting past the limit is cut so that title, "-" and message fit.
    yaz(f.Text1, QString(300, u'x'));
    EXPECT_EQ(f.kalan(), 0);

    yaz(f.Text1, QStringLiteral("Veli toplantısı Cuma günü."));
    f.Cmd_SmsGonder_Click();
    ASSERT_EQ(gonderilen_.size(), 1);
    EXPECT_EQ(gonderilen_[0].gsm, QStringLiteral("00905321112233"));
    EXPECT_EQ(gonderilen_[0].mesaj, QStringLiteral("Ataturk Anadolu Lisesi-Veli toplantisi Cuma gunu."));
    EXPECT_EQ(gonderilen_[0].no, QStringLiteral("1001"));
    EXPECT_EQ(gonderilen_[0].kime, QStringLiteral("V"));
    EXPECT_EQ(metod_, kDagitim);
    EXPECT_EQ(tur_, QStringLiteral("O"));
    EXPECT_EQ(dugum_, QStringLiteral("M2"));

    // Select-all ticks the row without a number too; it adds nobody. Untick all disables the button.
    f.Command3_Click();  // first click: untick all
    EXPECT_FALSE(f.Cmd_SmsGonder->isEnabled());
    EXPECT_EQ(f.Command3->text(), QStringLiteral("Tümü İş&aretli"));
    f.Command3_Click();
    EXPECT_EQ(g.text(2, 1), QStringLiteral("1"));
    EXPECT_TRUE(f.Cmd_SmsGonder->isEnabled());

    // The title is stored when the screen closes; an empty one as ".".
    hak("M2");
    yaz(f.Text2, QStringLiteral("   "));
    f.reject();
    EXPECT_EQ(SmsBaslikOku(), QStringLiteral("."));
}

// What the clerk types lands after the sender title the screen put there,
// and a typed message that was not sent is not thrown away by Escape unasked.
TEST_F(VodEkranTest, YazilanBaslikSonunaGelirGonderilmemisMesajKapanirkenSorulur)
{
    frm_OzelSms f(QStringLiteral("M2"), nullptr, QStringLiteral("Veli"));
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Text2->setFocus();
    QTest::keyClicks(f.Text2, QStringLiteral(" Yurdu"));
    EXPECT_EQ(f.Text2->toPlainText(), QStringLiteral("Atatürk Anadolu Lisesi Yurdu"));

    f.Text1->setFocus();
    QTest::keyClicks(f.Text1, QStringLiteral("Veli toplantisi Cuma."));
    p_.clear();
    p_.answerMessage(sys::vbNo);
    QTest::keyClick(f.Text1, Qt::Key_Escape);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, frm_OzelSms::kGonderilmemisMesajSorusu);
    EXPECT_EQ(p_.last().defaultButton, 2);  // "Hayır"
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Text1->toPlainText(), QStringLiteral("Veli toplantisi Cuma."));
    p_.answerMessage(sys::vbYes);
    QTest::keyClick(f.Text1, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());

    // Nothing typed: the screen closes at once.
    frm_OzelSms g(QStringLiteral("M2"), nullptr, QStringLiteral("Veli"));
    g.show();
    p_.clear();
    g.reject();
    EXPECT_EQ(p_.count(), 0);
    EXPECT_FALSE(g.isVisible());
}

// Each of the two boxes is named by its own label on every message screen:
// the title box "Başlık", the message box "Mesaj".
TEST_F(VodEkranTest, BaslikVeMesajKutusuKendiEtiketleriyle)
{
    const std::function<std::unique_ptr<AliciEkrani>()> ekranlar[] = {
        [] { return std::make_unique<frm_OzelSms>(QStringLiteral("M2"), nullptr, QStringLiteral("Veli")); },
        [] { return std::make_unique<frmdevamsizlikmesaji>(QStringLiteral("M3")); },
        [] { return std::make_unique<frmdogumgunumesaji>(QStringLiteral("M4")); },
    };
    for (const auto& yap : ekranlar) {
        const std::unique_ptr<AliciEkrani> f = yap();
        SCOPED_TRACE(f->objectName().toStdString());
        QMap<QWidget*, QString> etiketler;
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->buddy()) etiketler[l->buddy()] = l->text().remove(u'&');
        EXPECT_EQ(etiketler.value(f->Text2), QStringLiteral("Başlık"));
        EXPECT_EQ(etiketler.value(f->Text1), QStringLiteral("Mesaj"));
        EXPECT_FALSE(f->Cmd_SmsGonder->isEnabled());
        EXPECT_EQ(f->LblGonderimEngeli->text(),
                  QStringLiteral("\"VOD Gönder\" için önce \"Göster\" ile öğrencileri listeleyiniz."));
    }
}

// "VOD Gönder" never stays grey without a word: the line beside it names what
// is missing, as the clerk goes; a message typed into the title box is no
// message; a new list takes the ticks and the button with it.
TEST_F(VodEkranTest, VodGonderNedenKapaliOlduguSoylenir)
{
    ayarSatiri();
    ogrenci(1, QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("9-A"), QStringLiteral("0532 111 22 33"));
    frm_OzelSms f(QStringLiteral("M2"), nullptr, QStringLiteral("Veli"));
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const auto engel = [&] { return f.LblGonderimEngeli->text(); };
    f.Cmd_Goster_Click();
    EXPECT_EQ(engel(), QStringLiteral("\"VOD Gönder\" için listeden mesaj gönderilecek öğrencileri işaretleyiniz."));
    f.izgara().toggleCheck(1, 1);
    const QString mesajYok = QStringLiteral("\"VOD Gönder\" için gönderilecek mesajı \"Mesaj\" kutusuna yazınız.");
    EXPECT_EQ(engel(), mesajYok);

    // The message typed into the box beside the title.
    f.Text2->setFocus();
    QTest::keyClicks(f.Text2, QStringLiteral(" Veli toplantisi Cuma"));
    EXPECT_FALSE(f.Cmd_SmsGonder->isEnabled());
    EXPECT_EQ(engel(), mesajYok);
    EXPECT_TRUE(f.LblGonderimEngeli->isVisible());

    f.Text1->setFocus();
    QTest::keyClicks(f.Text1, QStringLiteral("V"));
    EXPECT_TRUE(f.Cmd_SmsGonder->isEnabled());
    EXPECT_EQ(engel(), QString());
    QTest::keyClick(f.Text1, Qt::Key_Backspace);
    EXPECT_FALSE(f.Cmd_SmsGonder->isEnabled());
    EXPECT_EQ(engel(), mesajYok);

    QTest::keyClicks(f.Text1, QStringLiteral("Veli toplantisi Cuma."));
    ASSERT_TRUE(f.Cmd_SmsGonder->isEnabled());
    f.Cmd_Goster_Click();  // the rows come again, unticked
    EXPECT_FALSE(f.seciliVar());
    EXPECT_FALSE(f.Cmd_SmsGonder->isEnabled());
    EXPECT_EQ(engel(), QStringLiteral("\"VOD Gönder\" için listeden mesaj gönderilecek öğrencileri işaretleyiniz."));
    f.Text1->document()->setModified(false);

    // Where the screen writes each student's message, the clerk is sent to a row.
    sys::FakeClock saat(QDateTime(QDate(2027, 3, 5), QTime(9, 0)));
    sys::ScopedClock s(sys::setClock, saat);
    frmdogumgunumesaji d(QStringLiteral("M4"));
    d.Cmd_Goster_Click();
    ASSERT_EQ(d.izgara().maxRows(), 1);
    d.Command3_Click();
    d.Command3_Click();  // everyone ticked, no row entered
    ASSERT_TRUE(d.seciliVar());
    ASSERT_TRUE(d.Text1->toPlainText().isEmpty());
    EXPECT_FALSE(d.Cmd_SmsGonder->isEnabled());
    EXPECT_EQ(d.LblGonderimEngeli->text(), QStringLiteral("\"VOD Gönder\" için listede bir öğrencinin satırına "
                                                          "geliniz; mesajı \"Mesaj\" kutusunda görünür."));
    d.izgara().setActiveCell(1, 2);
    EXPECT_TRUE(d.Cmd_SmsGonder->isEnabled());
    EXPECT_EQ(d.LblGonderimEngeli->text(), QString());
}

TEST_F(VodEkranTest, OgrenciModuVeGecerliNumaraYoksaBilgi)
{
    ayarSatiri();
    ogrenci(1, QStringLiteral("Ali"), QStringLiteral("Veli"), QStringLiteral("9-A"), QStringLiteral("0532 111 22 33"));
    yil_.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_CepTelefon='123'"));
    frm_OzelSms f(QStringLiteral("M5"), nullptr, QStringLiteral("Öğrenci"));
    EXPECT_FALSE(soruldu(QStringLiteral("kaydedilmemiş")));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Öğrenciye Özel VOD Gönderme"));
    f.Cmd_Goster_Click();
    grid::Grid& g = f.izgara();
    EXPECT_EQ(g.headerText(7), QStringLiteral("Öğrenci GSM"));
    EXPECT_EQ(g.text(1, 7), QStringLiteral("123"));
    g.toggleCheck(1, 1);
    yaz(f.Text1, QStringLiteral("Merhaba"));
    f.Cmd_SmsGonder_Click();
    EXPECT_TRUE(gonderilen_.isEmpty());
    EXPECT_TRUE(soruldu(QStringLiteral("Geçerli mesajınız bulunmamaktadır.")));
}

TEST_F(VodEkranTest, GonderimPenceresiIkizeKarsiIsaretSayacVeYenidenDeneme)
{
    smstest::VodGecidiIkizi ikiz;
    testsupport::writeBytes(dir_.path() + QStringLiteral("/linux.conf"),
                            "[vod]\nadres=" + ikiz.sunucu().adres.toUtf8() + "\n");
    ikiz.gecikme(400, "OK 555");
    ikiz.sonuc("ERROR 2");
    AliciListesi l;
    VodAyarlari a;
    a.SmsPaket = 2;
    for (int i = 1; i <= 7; ++i)
        AliciEkle(l, 1, {QStringLiteral("0532 000 00 %1").arg(10 + i)}, i, QStringLiteral("Ad"), QStringLiteral("Soyad"),
                  QStringLiteral("9-A"), QStringLiteral("Mesaj %1").arg(i), a);
    frm_SendSms d(l, kDagitim, QStringLiteral("O"), a, QStringLiteral("M2"));
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("VOD Gönder - (2 mesaja göre gönderim)"));
    EXPECT_EQ(d.Lbl_SMSCount->text(), QStringLiteral("7"));

    // Without the write right of the calling node nothing goes out.
    d.Cmd_SendSMS_Click();
    EXPECT_TRUE(ikiz.istekler().isEmpty());
    hak("M2");

    // The close box does nothing while a pass waits for the gateway.
    bool kapandi = true;
    QTimer::singleShot(150, &d, [&] {
        d.close();
        kapandi = !d.isVisible();
    });

    d.Cmd_SendSMS_Click();
    EXPECT_EQ(ikiz.istekler().size(), 2);
    EXPECT_FALSE(kapandi);
    EXPECT_EQ(d.StatusBar1->currentMessage(), QStringLiteral("Mesaj miktarınız yetersiz."));
    EXPECT_EQ(d.Lbl_SMSGonderilen->text(), QStringLiteral("4"));
    EXPECT_EQ(d.Lbl_SMSGonderilemeyen->text(), QStringLiteral("3"));
    EXPECT_EQ(d.izgara().text(4, 8), QStringLiteral("1"));
    EXPECT_EQ(d.izgara().text(5, 8), QString());
    EXPECT_TRUE(d.Frame2->isVisible());
    EXPECT_TRUE(d.Cmd_SendSMS->isEnabled());
    EXPECT_TRUE(d.Cmd_Exit->isEnabled());

    d.Cmd_SendSMS_Click();
    EXPECT_EQ(ikiz.istekler().size(), 4);  // rows 5-6, then 7
    EXPECT_EQ(d.Lbl_SMSGonderilemeyen->text(), QStringLiteral("0"));
    EXPECT_EQ(d.StatusBar1->currentMessage(), QStringLiteral("Mesaj Gönderildi."));
    EXPECT_FALSE(d.Cmd_SendSMS->isEnabled());
    EXPECT_TRUE(d.Frame1->isVisible());
    EXPECT_TRUE(d.gonderim().kabulVar());
    db::Database vod = SMSdatabaseopen();
    EXPECT_EQ(vod.scalar(QStringLiteral("SELECT COUNT(*) FROM SMSDetay")).asInt(), 7);
    EXPECT_EQ(vod.scalar(QStringLiteral("SELECT MesajSayisi FROM SMSLog WHERE SessionID='555'")).asInt(), 4);

    // Grab for a look when asked.
    if (!qEnvironmentVariableIsEmpty("VOD_GORUNTU"))
        d.grab().save(qEnvironmentVariable("VOD_GORUNTU") + QStringLiteral("/frm_SendSms.png"));
}

TEST_F(VodEkranTest, GecitAdresiYazilmamissaHicbirSeyGonderilmez)
{
    // No linux.conf: the program knows no gateway and must not guess one.
    smstest::VodGecidiIkizi ikiz;
    AliciListesi l;
    VodAyarlari a;
    AliciEkle(l, 1, {QStringLiteral("0532 000 00 11")}, 1, QStringLiteral("Ad"), QStringLiteral("Soyad"),
              QStringLiteral("9-A"), QStringLiteral("Mesaj"), a);
    hak("M2");
    frm_SendSms d(l, kDagitim, QStringLiteral("O"), a, QStringLiteral("M2"));
    d.show();
    d.Cmd_SendSMS_Click();
    EXPECT_TRUE(ikiz.istekler().isEmpty());
    EXPECT_TRUE(soruldu(QStringLiteral("VOD sunucusunun adresi ayarlanmamış")));
    EXPECT_EQ(d.izgara().text(1, 8), QString());
    EXPECT_TRUE(d.Cmd_SendSMS->isEnabled());
}

TEST_F(VodEkranTest, DogumGunuListesiSatirMetniVeSablon)
{
    ayarSatiri(25);
    sys::FakeClock saat(QDateTime(QDate(2027, 3, 5), QTime(9, 0)));
    sys::ScopedClock s(sys::setClock, saat);
    ogrenci(1, QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("9-A"), QString());
    ogrenci(2, QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("9-A"), QString(),
            QStringLiteral("20090305"));
    ogrenci(3, QStringLiteral("Efe"), QStringLiteral("Er"), QStringLiteral("9-A"), QString(), QStringLiteral("20090306"));
    frmdogumgunumesaji f(QStringLiteral("M4"));
    EXPECT_EQ(f.Com_Gun->currentText(), QStringLiteral("5"));
    EXPECT_EQ(f.Com_Ay->currentText(), QStringLiteral("3"));
    f.Cmd_Goster_Click();
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 7), QStringLiteral("05.03.2010"));
    EXPECT_EQ(g.headerText(8), QStringLiteral("Öğrenci GSM"));
    g.setActiveCell(2, 2);
    EXPECT_EQ(f.Text1->toPlainText(), QStringLiteral("Öğrencimiz, Can Demir'in Doğum gününü kutlar mutluluklar dileriz."));

    // The template editor: "&Tamam" stores one line, "İ&ptal" restores.
    hak("M4");
    f.Cmd_Metin_Click();
    EXPECT_FALSE(f.Frame5->isEnabled());
    f.Txt_Metin->setPlainText(QStringLiteral("Nice mutlu\nyıllar!"));
    f.Command6_Click();
    EXPECT_TRUE(f.Frame5->isEnabled());
    EXPECT_EQ(DogumGunuSablonuOku(), QStringLiteral("Nice mutlu yıllar!"));
    f.Cmd_Metin_Click();
    f.Txt_Metin->setPlainText(QStringLiteral("başka"));
    f.Command7_Click();
    EXPECT_EQ(f.Txt_Metin->toPlainText(), QStringLiteral("Nice mutlu\nyıllar!"));

    f.Command3_Click();
    f.Command3_Click();  // everyone ticked
    f.Cmd_SmsGonder_Click();
    ASSERT_EQ(gonderilen_.size(), 2);
    EXPECT_EQ(metod_, kCokluMesaj);
    EXPECT_EQ(tur_, QStringLiteral("G"));
    EXPECT_EQ(ayar_.SmsPaket, 25);
    EXPECT_EQ(gonderilen_[0].gsm, QStringLiteral("00905551234511"));
    EXPECT_EQ(gonderilen_[0].mesaj, QStringLiteral("Ataturk Anadolu Lisesi-Ogrencimiz, Ayse Kaya nin Nice mutlu yillar!"));
    EXPECT_TRUE(gonderilen_[1].mesaj.contains(QLatin1String("Can Demir in Nice mutlu yillar!")));
}

TEST_F(VodEkranTest, EvciTarihiListedenSonraBozulursaMesajGitmez)
{
    ayarSatiri();
    ogrenci(1, QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("9-A"), QStringLiteral("0532 111 22 33"));
    yil_.execute(QStringLiteral("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah) VALUES (1,?)"),
                 {QString(core::GunSirasi(11, 20) - 1, u' ') + QStringLiteral("E")}, db::FailOnError);
    core::oturum().TamGun = true;
    frmdevamsizlikmesaji f(QStringLiteral("M3"));
    f.chkEvci->setChecked(true);
    f.txtTarih->setVbText(QStringLiteral("20.11.2026"));
    f.Cmd_Goster_Click();
    ASSERT_EQ(f.izgara().maxRows(), 1);
    f.izgara().toggleCheck(1, 1);
    // The date box emptied, or made impossible, after the list was loaded:
    // no parent gets "__.__.____ tarihi itibariye".
    for (const QString& tarih : {QString(), QStringLiteral("31.02.2026")}) {
        f.txtTarih->setVbText(tarih);
        f.Cmd_SmsGonder_Click();
        EXPECT_TRUE(gonderilen_.isEmpty()) << qPrintable(gonderilen_.value(0).mesaj);
    }
    EXPECT_TRUE(soruldu(QStringLiteral("Evci Çıkış Tarihi geçerli bir tarih değil.")));
    f.txtTarih->setVbText(QStringLiteral("20.11.2026"));
    f.Cmd_SmsGonder_Click();
    ASSERT_EQ(gonderilen_.size(), 1);
    EXPECT_TRUE(gonderilen_[0].mesaj.contains(QLatin1String("20.11.2026 tarihi itibariye EVCI izni")));
}

TEST_F(VodEkranTest, UlkeKoduRakamDegilseKaydedilmezVeNumaraYurtDisinaGitmez)
{
    hak("M1");
    frm_SMSSabitBilgiler f(QStringLiteral("M1"));
    f.show();
    // An emptied code, one with the "." the key filter lets through and one
    // with the dialling prefix typed in.
    for (const QString& kod : {QString(), QStringLiteral("9.0"), QStringLiteral("0090")}) {
        f.Txt_UlkeKodu->setText(kod);
        EXPECT_FALSE(f.Command1_Click()) << qPrintable(kod);
        EXPECT_TRUE(f.Command1->isEnabled());
        EXPECT_EQ(f.focusWidget(), f.Txt_UlkeKodu);
        EXPECT_EQ(sayi(yil_, QStringLiteral("SELECT COUNT(*) FROM SabitBilgiler")), 0);
    }
    EXPECT_TRUE(soruldu(QStringLiteral("Ülke Kodu alanına")));
    f.Txt_UlkeKodu->setText(QStringLiteral("90"));
    EXPECT_TRUE(f.Command1_Click());

    // A row stored empty by an older program or by hand: the free-text screen
    // finds no usable number instead of sending to "0053…", a number abroad.
    yil_.execute(QStringLiteral("UPDATE SabitBilgiler SET Ulke_Kodu=''"));
    ogrenci(1, QStringLiteral("Ali"), QStringLiteral("Veli"), QStringLiteral("9-A"), QStringLiteral("0532 111 22 33"));
    frm_OzelSms o(QStringLiteral("M2"), nullptr, QStringLiteral("Veli"));
    o.Cmd_Goster_Click();
    o.izgara().toggleCheck(1, 1);
    yaz(o.Text1, QStringLiteral("Merhaba"));
    o.Cmd_SmsGonder_Click();
    EXPECT_TRUE(gonderilen_.isEmpty());
    EXPECT_TRUE(soruldu(QStringLiteral("Geçerli mesajınız bulunmamaktadır.")));
}

TEST_F(VodEkranTest, YazmaHakkiOlmayanBaslikVeTebrikMetniniSaklamaz)
{
    ogrenci(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("9-A"), QString());
    {
        frm_OzelSms f(QStringLiteral("M2"), nullptr, QStringLiteral("Veli"));
        yaz(f.Text2, QStringLiteral("Sahte Başlık"));
        f.reject();
    }
    EXPECT_EQ(SmsBaslikOku(), QStringLiteral("Atatürk Anadolu Lisesi"));

    frmdogumgunumesaji d(QStringLiteral("M4"));
    d.Com_Gun->setCurrentText(QStringLiteral("5"));
    d.Com_Ay->setCurrentText(QStringLiteral("3"));
    d.Cmd_Goster_Click();
    d.Cmd_Metin_Click();
    d.Txt_Metin->setPlainText(QStringLiteral("Başka bir metin."));
    d.Command6_Click();
    EXPECT_TRUE(d.Frame5->isEnabled());
    // The edit applies on this screen but the stored template is untouched.
    ASSERT_EQ(d.izgara().maxRows(), 1);
    d.izgara().setActiveCell(1, 3);
    EXPECT_TRUE(d.Text1->toPlainText().endsWith(QStringLiteral("Başka bir metin.")));
    EXPECT_EQ(DogumGunuSablonuOku(), QString());

    // With the right both are kept.
    hak("M4");
    d.Command6_Click();
    EXPECT_EQ(DogumGunuSablonuOku(), QStringLiteral("Başka bir metin."));
    yaz(d.Text2, QStringLiteral("Yurt Müdürlüğü"));
    d.reject();
    EXPECT_EQ(SmsBaslikOku(), QStringLiteral("Yurt Müdürlüğü"));
}

TEST_F(VodEkranTest, DevamsizlikMetinleriEvciKipiVeUzunMesajUyarisi)
{
    ayarSatiri();
    const int sira = core::GunSirasi(11, 20);
    ogrenci(1, QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("9-A"), QStringLiteral("0532 111 22 33"));
    ogrenci(2, QStringLiteral("Mehmetcanabdullahrahmanyusuf"), QStringLiteral("Karamustafapaşaoğullarıgilzadelerinden"),
            QStringLiteral("9-A"), QStringLiteral("0532 111 22 44"));
    for (qint64 no : {1, 2})
        yil_.execute(QStringLiteral("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah) VALUES (?,?)"),
                     {no, QString(sira - 1, u' ') + QStringLiteral("eDdR")}, db::FailOnError);
    core::oturum().TamGun = true;
    frmdevamsizlikmesaji f(QStringLiteral("M3"));
    EXPECT_FALSE(f.txtTarih->isEnabled());
    f.Cmd_Goster_Click();
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 8), QStringLiteral("1"));
    EXPECT_EQ(g.text(1, 9), QStringLiteral("1.5"));
    EXPECT_EQ(f.DevamsizlikMetni(1),
              QStringLiteral("Öğrencimiz, Ayşe Kaya'nın Toplam, 1 gun OZURLU   1.5 gun OZURSUZ  Devamsızlığı vardır."));

    f.chkEvci->setChecked(true);
    EXPECT_TRUE(f.txtTarih->isEnabled());
    f.txtTarih->setVbText(QStringLiteral("20.11.2026"));
    f.Cmd_Goster_Click();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 8), QStringLiteral("1"));
    EXPECT_EQ(f.DevamsizlikMetni(1), QStringLiteral("Öğrencimiz, Ayşe Kaya  20.11.2026 tarihi itibariye EVCİ izni "
                                                    "alarak konaklığımızdan ayrılmıştır."));
    // An impossible date or letters in a number box: said, and the list stays.
    f.txtTarih->setVbText(QStringLiteral("31.02.2026"));
    f.Cmd_Goster_Click();
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_TRUE(soruldu(QStringLiteral("Evci Çıkış Tarihi geçerli bir tarih değil.")));
    f.txtTarih->setVbText(QStringLiteral("20.11.2026"));
    f.txt[1]->setText(QStringLiteral("12a"));
    f.Cmd_Goster_Click();
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_TRUE(soruldu(QStringLiteral("Bitiş Öğrenci No alanına bir sayı yazınız.")));
    f.txt[1]->clear();

    // A message too long for one text is announced; "Hayır" sends nothing.
    f.chkEvci->setChecked(false);
    f.Cmd_Goster_Click();
    f.Command3_Click();
    f.Command3_Click();
    p_.answerMessage(sys::vbNo);
    f.Cmd_SmsGonder_Click();
    EXPECT_TRUE(soruldu(QStringLiteral("1 mesaj 160 karakterden uzun; kısaltılarak gönderilecek.")));
    EXPECT_TRUE(gonderilen_.isEmpty());
    p_.answerMessage(sys::vbYes);
    f.Cmd_SmsGonder_Click();
    ASSERT_EQ(gonderilen_.size(), 2);
    EXPECT_EQ(gonderilen_[1].mesaj.size(), 160);
    EXPECT_EQ(metod_, kDagitim);
}

// Pictures of every screen over a year of 500 students, for a look by eye:
// only when VOD_GORUNTU names a folder.
TEST_F(VodEkranTest, Goruntuler)
{
    const QString klasor = qEnvironmentVariable("VOD_GORUNTU");
    if (klasor.isEmpty()) GTEST_SKIP() << "VOD_GORUNTU not set";
    ayarSatiri();
    const char* adlar[] = {"Ayşe", "Mehmet", "Zeynep", "Can", "Elif", "Burak", "Çiğdem", "Ömer", "Şule", "İbrahim"};
    const char* soyadlar[] = {"Yılmaz", "Öztürk", "Çelik", "Akın", "Şahin", "Doğan", "Güneş", "Işık", "Kaya", "Demir"};
    sys::FakeClock saat(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    sys::ScopedClock s(sys::setClock, saat);
    {
        db::Transaction tx(yil_);
        for (int i = 1; i <= 500; ++i) {
            yil_.execute(QStringLiteral("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                        "Ogr_Sinif, Ogr_Veli_CepTelefon, Ogr_CepTelefon, Ogr_Nufus_Dogum_Tarih) "
                                        "VALUES (?,?,?,?,?,?,?,?)"),
                         {i, 100 + i, QString::fromUtf8(adlar[i % 10]), QString::fromUtf8(soyadlar[(i / 10) % 10]),
                          QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 3)),
                          i % 17 ? QStringLiteral("0532 %1 %2").arg(100 + i % 800).arg(1000 + i) : QString(),
                          QStringLiteral("0555 %1").arg(1000000 + i),
                          QStringLiteral("20%1%2%3").arg(8 + i % 3, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10,
                                                                                               QLatin1Char('0'))
                              .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))},
                         db::FailOnError);
            QString d(374, u' ');
            for (int g = 1; g <= 105; ++g)
                if ((g + i) % 9 == 0) d[g - 1] = QStringLiteral("DdRrİiNE").at((g + i) % 8);
            yil_.execute(QStringLiteral("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah) VALUES (?,?)"),
                         {i, d}, db::FailOnError);
        }
        tx.commit();
    }
    core::oturum().TamGun = true;
    QDir().mkpath(klasor);
    const auto kaydet = [&](QWidget& w, const char* ad) {
        w.show();
        QCoreApplication::processEvents();
        w.grab().save(klasor + QLatin1Char('/') + QLatin1String(ad) + QStringLiteral(".png"));
    };
    {
        frm_SMSSabitBilgiler f(QStringLiteral("M1"));
        kaydet(f, "frm_SMSSabitBilgiler");
    }
    {
        frm_OzelSms f(QStringLiteral("M2"));
        f.CmbSinif[0]->setCurrentText(QStringLiteral("9-A"));
        f.CmbSinif[1]->setCurrentText(QStringLiteral("9-C"));
        f.Cmd_Goster_Click();
        f.Command3_Click();
        f.Command3_Click();
        yaz(f.Text1, QStringLiteral("Veli toplantımız 18 Aralık Cuma günü saat 14.00'te yapılacaktır."));
        kaydet(f, "frm_OzelSms");
    }
    {
        frmdogumgunumesaji f(QStringLiteral("M4"));
        f.Com_Gun->setCurrentText(QStringLiteral("3"));
        f.Com_Ay->setCurrentText(QStringLiteral("3"));
        f.Cmd_Goster_Click();
        f.izgara().setActiveCell(1, 2);
        kaydet(f, "frmdogumgunumesaji");
        f.Cmd_Metin_Click();
        kaydet(f, "frmdogumgunumesaji_metin");
    }
    {
        frmdevamsizlikmesaji f(QStringLiteral("M3"));
        f.Cmd_Goster_Click();
        f.izgara().setActiveCell(2, 2);
        kaydet(f, "frmdevamsizlikmesaji");
    }
    {
        AliciListesi l;
        for (int i = 1; i <= 230; ++i)
            AliciEkle(l, 1, {QStringLiteral("0532 111 %1").arg(1000 + i)}, 100 + i, QString::fromUtf8(adlar[i % 10]),
                      QString::fromUtf8(soyadlar[(i / 10) % 10]), QStringLiteral("9-A"),
                      QStringLiteral("Okul-Veli toplantisi Cuma"), ayar_);
        frm_SendSms d(l, kDagitim, QStringLiteral("O"), VodAyarlari(), QStringLiteral("M2"));
        kaydet(d, "frm_SendSms");
    }
}
