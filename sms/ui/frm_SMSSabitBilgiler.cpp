/*
 * Shows the year's message settings and stores them on request. The constructor builds the boxes,
 * puts in fallback values and lets SabitBilgiler_Oku replace them from the year database. Edits
 * then live only in the widgets until Command1_Click has checked them and saved them. Beside the
 * widgets, ayarlar_ keeps the settings last read or saved and hafiza_ the loaded row that the save
 * is given. The enabled state of Command1 doubles as the mark for unsaved changes, so code that
 * fills or stores the boxes has to leave it right.
 */
#include "sms/ui/frm_SMSSabitBilgiler.h"

#include "common/KayitKutulari.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/forms/KeyFilters.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/sys/ProcessRunner.h"
#include "platform/sys/Prompter.h"
#include "sms/VodMetin.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

namespace sms {

namespace {

const QString kUlkeKoduHatali =
    QStringLiteral("Ülke Kodu alanına ülkenin telefon kodunu başında 0 olmadan, yalnız rakamlarla yazınız "
                   "(Türkiye için 90).");
const QString kKaydedilemedi = QStringLiteral("VOD ayarları KONAKLIK.MDB dosyasının Sabit Bilgiler tablosuna kaydedilemedi.");

}  // namespace

frm_SMSSabitBilgiler::frm_SMSSabitBilgiler(const QString& dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(dugum)
{
    setObjectName(QStringLiteral("frm_SMSSabitBilgiler"));
    setWindowTitle(QStringLiteral("Sabit Bilgiler"));
    setClientSizeTwips(7800, 6900);
    setCentring(Centring::OverMainWindow);
    // Word wrap goes on only above the default height of 300, so the captions stay on one line
    // while the notes of 450 and 2200 wrap.
    auto etiket = [this](QWidget* ata, const QString& metin, double l, double t, double w, double h = 300) {
        auto* e = new QLabel(metin, ata);
        e->setWordWrap(h > 300);
        placeTwips(e, l, t, w, h);
        return e;
    };
    // A length of 0 sets no limit here, as for the two digit counts; the country code is held to 4
    // characters.
    auto kutu = [this](QWidget* ata, const char* ad, double l, double t, int uzunluk) {
        auto* k = new QLineEdit(ata);
        k->setObjectName(QLatin1String(ad));
        if (uzunluk) k->setMaxLength(uzunluk);
        placeTwips(k, l, t, 1100, 330);
        return k;
    };

    auto* Frame2 = new QGroupBox(QStringLiteral("GSM Numarası Parametreleri"), this);
    placeTwips(Frame2, 120, 60, 7560, 2000);
    etiket(Frame2, QStringLiteral("Ülke Kodu"), 200, 330, 2600);
    etiket(Frame2, QStringLiteral("GSM Kodu Hane Sayısı"), 200, 730, 2600);
    etiket(Frame2, QStringLiteral("GSM No Hane Sayısı"), 200, 1130, 2600);
    Txt_UlkeKodu = kutu(Frame2, "Txt_UlkeKodu", 2900, 300, 4);
    Txt_GSMKoduHane = kutu(Frame2, "Txt_GSMKoduHane", 2900, 700, 0);
    Txt_GSMNoHane = kutu(Frame2, "Txt_GSMNoHane", 2900, 1100, 0);
    auto* Image1 = etiket(Frame2, QStringLiteral("✆"), 4300, 300, 800, 1000);
    Image1->setStyleSheet(QStringLiteral("font-size:36pt; color:#2060A0;"));
    etiket(Frame2,
           QStringLiteral("*** Not : İlk karakteri yıldız (*) olan GSM numaralarına Kısa Mesaj gönderilmeyecektir."),
           200, 1480, 7200, 450)
        ->setObjectName(QStringLiteral("Label1"));

    auto* Frame3 = new QGroupBox(QStringLiteral("Kullanıcı Bilgileri"), this);
    placeTwips(Frame3, 120, 2120, 7560, 1100);
    etiket(Frame3, QStringLiteral("Kullanıcı Adı : "), 200, 300, 2000);
    etiket(Frame3, QStringLiteral("Kullanıcı Şifre : "), 200, 680, 2000);
    Txt_SMSUser = kutu(Frame3, "Txt_SMSUser", 2300, 270, 15);
    Txt_SMSPass = kutu(Frame3, "Txt_SMSPass", 2300, 650, 15);
    // kutu() has just made both boxes 1100 wide; placing them again widens them to 2200.
    placeTwips(Txt_SMSUser, 2300, 270, 2200, 330);
    placeTwips(Txt_SMSPass, 2300, 650, 2200, 330);
    Txt_SMSPass->setEchoMode(QLineEdit::Password);

    auto* Frame4 = new QGroupBox(QStringLiteral("Mesaj Parametreleri"), this);
    placeTwips(Frame4, 120, 3280, 7560, 2600);
    etiket(Frame4, QStringLiteral("Mesaj Miktarları"), 200, 280, 2000)->setObjectName(QStringLiteral("Label3"));
    // Fills two columns of three: i / 3 gives the column and i % 3 the row. For i = 4 that is 200
    // + 1700 = 1900 across and 620 + 380 = 1000 down.
    for (int i = 0; i < 6; ++i) {
        OpPaket[i] = new QRadioButton(QStringLiteral("%1 mesaj").arg(kPaketler[i]), Frame4);
        OpPaket[i]->setObjectName(QStringLiteral("OpPaket_%1").arg(i));
        placeTwips(OpPaket[i], 200 + (i / 3) * 1700, 620 + (i % 3) * 380, 1600, 330);
        // Qt emits clicked for the user's click but not for setChecked(), so neither the
        // preselection nor a load marks the screen as changed.
        connect(OpPaket[i], &QRadioButton::clicked, this, [this] { Command1->setEnabled(true); });
    }
    // Index 3 is 40 messages; it stays checked when no row is found or the stored amount is none
    // of the six.
    OpPaket[3]->setChecked(true);
    etiket(Frame4,
           QStringLiteral("Internet hızınıza bağlı olarak bir seferde gönderebileceğiniz mesaj sayıları farklılık "
                          "göstermektedir. Mesajlarınızı sorunsuz gönderebilmek için size uygun mesaj miktarını "
                          "seçiniz. Başarısız olduğunuzda daha düşük mesaj miktarı seçiniz."),
           3700, 280, 3700, 2200)
        ->setObjectName(QStringLiteral("lblAciklama"));

    Command3 = new QPushButton(QStringLiteral("Nerko Mesaj &Hizmetleri"), this);
    placeTwips(Command3, 120, 6050, 2900, 500);
    Command1 = new QPushButton(QStringLiteral("Ka&ydet"), this);
    placeTwips(Command1, 3650, 6050, 1900, 500);
    Command2 = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(Command2, 5750, 6050, 1900, 500);

    for (QLineEdit* k : {Txt_UlkeKodu, Txt_GSMKoduHane, Txt_GSMNoHane})
        forms::installKeyAsciiFilter(k, &RakamTusKontrol);
    forms::installEnterNavigation({Txt_UlkeKodu, Txt_GSMKoduHane, Txt_GSMNoHane, Txt_SMSUser, Txt_SMSPass});

    // Fallbacks for a year without a settings row, or one that cannot be opened; they must come
    // before the read, which would otherwise be overwritten.
    Txt_UlkeKodu->setText(QStringLiteral("90"));
    Txt_GSMKoduHane->setText(QStringLiteral("3"));
    Txt_GSMNoHane->setText(QStringLiteral("7"));
    SabitBilgiler_Oku();
    // Connected only after the boxes are filled, so opening the screen does not count as an edit.
    for (QLineEdit* k : {Txt_UlkeKodu, Txt_GSMKoduHane, Txt_GSMNoHane, Txt_SMSUser, Txt_SMSPass})
        connect(k, &QLineEdit::textChanged, this, [this] { Command1->setEnabled(true); });
    Command1->setEnabled(false);

    connect(Command1, &QPushButton::clicked, this, &frm_SMSSabitBilgiler::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &frm_SMSSabitBilgiler::Command3_Click);
}

// Loads the stored row into hafiza_, ayarlar_ and the widgets. Without a row it returns early,
// leaving the boxes and ayarlar_ as they were. A failure is reported here and not passed on, so
// the constructor still finishes and the screen opens.
void frm_SMSSabitBilgiler::SabitBilgiler_Oku()
{
    try {
        db::Database yil = core::YilVeritabaniAc(QString());
        const VodAyarOkumasi o = SmsAyarlariniOku(yil, &hafiza_);
        if (!o.satirVar) return;
        ayarlar_ = o.ayarlar;
        // The three number boxes show the texts of the loaded row, whereas the account and the
        // amount come from o.ayarlar. Only the country code is trimmed.
        const QHash<QString, db::Value>& satir = *hafiza_.yuklenen.degerler({db::Value(hafiza_.satir)});
        Txt_UlkeKodu->setText(satir.value(QStringLiteral("ulke_kodu")).asString().trimmed());
        Txt_GSMNoHane->setText(satir.value(QStringLiteral("gsm_number")).asString());
        Txt_GSMKoduHane->setText(satir.value(QStringLiteral("gsm_prefix")).asString());
        Txt_SMSUser->setText(o.ayarlar.SmsKullanici);
        Txt_SMSPass->setText(o.ayarlar.SmsSifre);
        for (int i = 0; i < 6; ++i)
            if (kPaketler[i] == o.ayarlar.SmsPaket) {
                OpPaket[i]->setChecked(true);
                break;
            }
    } catch (const std::exception&) {
        sys::msgBox(QStringLiteral("VOD ayarları KONAKLIK.MDB dosyasından okunamadı."), sys::vbCritical,
                    sys::programTitle(), this);
    }
}

// Checks the write right, then the country code, and only then opens the database. Each failing
// path returns before the button is disabled, so the edits remain on screen, hasUnsavedChanges()
// stays true and saveChanges() reports false.
bool frm_SMSSabitBilgiler::Command1_Click()
{
    if (!core::YazmaHakkiVar(dugum_)) {
        sys::msgBox(QStringLiteral("Bu programda değişiklik yapma yetkiniz yok. Lütfen Sistem yetkilisi ile görüşünüz."),
                    sys::vbOKOnly, QStringLiteral("Uyarı"), this);
        return false;
    }
    // Every number is built as "00" + country code + the number's own
    // digits: an empty code or one with a "." would send abroad.
    if (!UlkeKoduGecerli(Txt_UlkeKodu->text())) {
        sys::msgBox(kUlkeKoduHatali, sys::vbExclamation, QStringLiteral("Uyarı"), this);
        Txt_UlkeKodu->setFocus();
        return false;
    }
    // The order differs from the screen: the digit count of the number comes before that of the
    // GSM code. Both are passed as text, so swapping them would compile unnoticed. The final 0
    // means no amount chosen yet.
    SabitBilgilerGirdisi g{Txt_UlkeKodu->text(), Txt_GSMNoHane->text(), Txt_GSMKoduHane->text(), Txt_SMSUser->text(),
                           Txt_SMSPass->text(), 0};
    for (int i = 0; i < 6; ++i)
        if (OpPaket[i]->isChecked()) {
            g.paket = kPaketler[i];
            break;
        }
    // Reached with 0 only when no button is checked; the amount in force is then kept.
    if (g.paket == 0) g.paket = ayarlar_.SmsPaket;
    SmsAyarKaydi k;
    try {
        db::Database yil = core::YilVeritabaniAc(QString());
        k = SmsAyarlariniKaydet(yil, g, hafiza_, common::SoruKutusu(this));
    } catch (const std::exception&) {
        sys::msgBox(kKaydedilemedi, sys::vbCritical, sys::programTitle(), this);
        return false;
    }
    // A save can also be turned down without an exception; the reason is then in k.mesaj.
    if (!k.sonuc.kaydedildi()) {
        sys::msgBox(k.mesaj, sys::vbExclamation, QStringLiteral("Uyarı"), this);
        return false;
    }
    ayarlar_ = k.ayarlar;
    if (k.sonuc.hayirIleKalan > 0) SabitBilgiler_Oku();   // the values kept as stored are shown
    // Has to follow the reload above: its setText() calls fire textChanged, which enables the
    // button again and would leave freshly stored values marked as changed.
    Command1->setEnabled(false);
    return true;
}

// Uses ayarlar_ and not the boxes, so an account just typed reaches the page's address only after
// it has been saved. An empty address and one refused by GuvenliAdresMi each end in a message, and
// no browser is opened.
void frm_SMSSabitBilgiler::Command3_Click()
{
    const VodSunucusu sunucu = VodSunucusunuOku();
    if (sunucu.hesapSayfasi.trimmed().isEmpty()) {
        sys::msgBox(SunucuAyarlanmamisMetni(u"hesapSayfasi"), sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    // The page's address carries the account.
    if (!GuvenliAdresMi(sunucu.hesapSayfasi)) {
        sys::msgBox(GuvensizAdresMetni(u"hesapSayfasi"), sys::vbExclamation, sys::programTitle(), this);
        return;
    }
    sys::processRunner().openUrl(QUrl(sunucu.hesapSayfasiAdresi(ayarlar_)));
}

// True from the first edit until a successful save. Texts are not compared, so typing the old
// value back still counts as a change.
bool frm_SMSSabitBilgiler::hasUnsavedChanges() const { return Command1->isEnabled(); }

forms::SaveQuestion frm_SMSSabitBilgiler::saveQuestion() const
{
    return {QStringLiteral("Değişiklikleri kaydetmek istiyor musunuz?"), QStringLiteral("UYARI!"), sys::vbQuestion};
}

}  // namespace sms
