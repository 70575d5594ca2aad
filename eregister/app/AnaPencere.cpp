#include "eregister/app/AnaPencere.h"

#include "eregister/app/Baslangic.h"
#include "eregister/app/BeklemeliIstemci.h"
#include "eregister/app/Menuler.h"
#include "eregister/app/SurumKontrolu.h"
#include "eregister/web/ElemanIslemleri.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/GirisPenceresi.h"
#include "eregister/web/KurumSayfasi.h"
#include "eregister/web/Tarayici.h"
#include "platform/forms/AccessKeys.h"
#include "platform/forms/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <algorithm>

namespace eregister {

namespace {

// The school year an option of the year list stands for.
constexpr int kYilRolu = Qt::UserRole + 1;

QLabel* etiket(const QString& metin, const char* ad, QWidget* ebeveyn)
{
    auto* l = new QLabel(metin, ebeveyn);
    l->setObjectName(QLatin1String(ad));
    return l;
}

}  // namespace

AnaPencere::AnaPencere(Secenekler secenekler, QWidget* ebeveyn)
    : QMainWindow(ebeveyn), secenekler_(std::move(secenekler))
{
    setObjectName(QStringLiteral("frmAnaForm"));
    setWindowTitle(QStringLiteral("Kayitgecir Aktarım Programı (Ver. 2.0.0)"));
    uyari = [this](const QString& m) { mesajGoster(m, sys::vbExclamation); };
    bilgi = [this](const QString& m) { mesajGoster(m, sys::vbInformation); };
    girisSor = [this](const QString& son) { return GirisPenceresi::Sor(this, son, true); };

    auto* merkez = new QWidget(this);
    auto* dikey = new QVBoxLayout(merkez);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);

    auto* serit = new QWidget(merkez);
    serit->setObjectName(QStringLiteral("menuPic"));
    serit->setAutoFillBackground(true);
    QPalette p = serit->palette();
    p.setColor(QPalette::Window, QColor(253, 155, 177));
    serit->setPalette(p);
    auto* izgara = new QGridLayout(serit);
    izgara->setContentsMargins(6, 3, 6, 4);
    izgara->setVerticalSpacing(1);
    izgara->addWidget(etiket(QStringLiteral("Program Dizini : "), "Label1", serit), 0, 0);
    izgara->addWidget(etiket(QStringLiteral("Okul Adı : "), "Label5", serit), 0, 1);
    izgara->addWidget(etiket(QStringLiteral("Ders Yılı : "), "Label2", serit), 0, 2);
    programDizini_ = new QLineEdit(serit);
    programDizini_->setObjectName(QStringLiteral("ProgramDiziniTxt"));
    programDizini_->setReadOnly(true);
    programDizini_->setStyleSheet(QStringLiteral("background: rgb(255, 255, 192);"));
    programDizini_->setMinimumWidth(313);
    okulCombo_ = new QComboBox(serit);
    okulCombo_->setObjectName(QStringLiteral("OkulCombo"));
    okulCombo_->setMinimumWidth(280);
    dersYiliCombo_ = new QComboBox(serit);
    dersYiliCombo_->setObjectName(QStringLiteral("DersYiliCombo"));
    dersYiliCombo_->setMinimumWidth(170);
    izgara->addWidget(programDizini_, 1, 0);
    izgara->addWidget(okulCombo_, 1, 1);
    izgara->addWidget(dersYiliCombo_, 1, 2);
    izgara->setColumnStretch(3, 1);

    beklemeSeridi_ = new QWidget(serit);
    beklemeSeridi_->setObjectName(QStringLiteral("bekleyinFrame"));
    auto* bekleme = new QHBoxLayout(beklemeSeridi_);
    bekleme->setContentsMargins(0, 0, 0, 0);
    auto* bekleyiniz = etiket(QStringLiteral("Lütfen Bekleyiniz.."), "AciklamaLbl", beklemeSeridi_);
    QFont kalin = bekleyiniz->font();
    kalin.setBold(true);
    bekleyiniz->setFont(kalin);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), beklemeSeridi_);
    iptal->setObjectName(QStringLiteral("beklemeIptalCmd"));
    bekleme->addWidget(bekleyiniz);
    bekleme->addWidget(iptal);
    izgara->addWidget(beklemeSeridi_, 1, 3, Qt::AlignLeft);
    beklemeSeridi_->hide();
    dikey->addWidget(serit);

    tarayiciAlani_ = new QWidget(merkez);
    tarayiciAlani_->setObjectName(QStringLiteral("browserPic"));
    auto* alan = new QVBoxLayout(tarayiciAlani_);
    alan->setContentsMargins(0, 0, 0, 0);
    dikey->addWidget(tarayiciAlani_, 1);
    setCentralWidget(merkez);

    // The browser exists from the start (its view fills the lower part); the
    // first activation only opens the site.
    tarayici_ = new Tarayici(tarayiciAlani_);
    tarayici_->setGuvenilenSertifika(secenekler_.guvenilenSertifika);
    // The version and constants requests and every page wait end at the same limit.
    istemci_ = std::make_unique<BeklemeliIstemci>();
    beklemeSiniriniUygula();
    istemci_->beklemeDegisti = [this](bool b) { beklemeDurumu(b); };
    alan->addWidget(tarayici_->gorunum());
    connect(tarayici_, &Tarayici::beklemeBasladi, this, [this] { beklemeDurumu(true); });
    connect(tarayici_, &Tarayici::beklemeBitti, this, [this] { beklemeDurumu(false); });
    connect(iptal, &QPushButton::clicked, tarayici_, &Tarayici::iptal);
    connect(iptal, &QPushButton::clicked, this, [this] { istemci_->iptal(); });
    elemanlar_ = std::make_unique<ElemanIslemleri>(*tarayici_);
    oturum_ = std::make_unique<EokulOturumu>(*tarayici_, *elemanlar_, sabitler_);
    oturum_->sor = [this](const QString& son) -> std::optional<GirisBilgileri> {
        if (kapaniyor_) return std::nullopt;   // a closed window asks nothing more
        return girisSor(son);
    };
    oturum_->bilgi = [this](const QString& m) { bilgi(m); };
    oturum_->girisSonrasi = [this](bool) {
        if (secenekler_.anaokulu) {
            for (const MenuGirdisi& g : MenuGirdileri())
                if (g.anaokulundaGizli) eylemler_.value(g.anahtar)->setVisible(false);
        }
        // Also after a failed sign-in that the user then cancelled: the lists
        // are rebuilt (empty) and the page's failure is said once.
        if (!kapaniyor_) KurumBilgileriniOku();
    };
    kurum_ = std::make_unique<KurumSayfasi>(*tarayici_, *elemanlar_, *oturum_, sabitler_, secenekler_.anaokulu,
                                            secenekler_.aracKlasoru);
    connect(dersYiliCombo_, &QComboBox::activated, this, [this] { DersYiliSec(); });

    MenuleriOlustur();
    // No screen of the program lies under this window: its "Kapat" closes the
    // program and is reached by the close key, as a screen's "Çıkış" is.
    forms::keepCloseKey(this);
    programDizini_->setText(secenekler_.aracKlasoru);
    ConfigIniYaz(secenekler_.aracKlasoru, programDizini_->text());
    resize(1000, 720);
}

AnaPencere::~AnaPencere()
{
    // The operations refer to the browser, which goes with the window's children.
    kurum_.reset();
    oturum_.reset();
    elemanlar_.reset();
}

void AnaPencere::MenuleriOlustur()
{
    QHash<int, QMenu*> altMenuler;
    for (const MenuGirdisi& g : MenuGirdileri()) {
        QAction* eylem = nullptr;
        if (g.ust != 0) {
            eylem = altMenuler.value(g.ust)->addAction(g.baslik);
            eylem->setObjectName(QStringLiteral("Menu3_%1").arg(g.anahtar));
        } else if (g.anahtar == menu::Devamsizlik) {
            QMenu* alt = menuBar()->addMenu(g.baslik);
            alt->setObjectName(QStringLiteral("MenuButton_%1_menu").arg(g.anahtar));
            altMenuler.insert(g.anahtar, alt);
            eylem = alt->menuAction();
            eylem->setObjectName(QStringLiteral("MenuButton_%1").arg(g.anahtar));
            eylemler_.insert(g.anahtar, eylem);
            continue;   // opening its items is all it does
        } else {
            eylem = menuBar()->addAction(g.baslik);
            eylem->setObjectName(QStringLiteral("MenuButton_%1").arg(g.anahtar));
        }
        const int anahtar = g.anahtar;
        connect(eylem, &QAction::triggered, this, [this, anahtar] { MenuSecimi(anahtar); });
        eylemler_.insert(g.anahtar, eylem);
    }
}

void AnaPencere::ekranKaydet(int anahtar, EkranKurucu kurucu)
{
    ekranlar_.insert(anahtar, std::move(kurucu));
}

void AnaPencere::beklemeSiniriniUygula()
{
    if (secenekler_.ayarlar.beklemeSiniriSn <= 0) return;
    const int sinirMs = secenekler_.ayarlar.beklemeSiniriSn * 1000;
    tarayici_->setSureSiniri(sinirMs);
    http::Limits l;
    l.connectMilliseconds = l.totalMilliseconds = sinirMs;
    istemci_->setLimits(l);
}

void AnaPencere::beklemeDurumu(bool bekliyor)
{
    const bool onceki = beklemeler_ > 0;
    beklemeler_ = std::max(0, beklemeler_ + (bekliyor ? 1 : -1));
    const bool simdi = beklemeler_ > 0;
    if (simdi == onceki) return;
    // One guard: nothing else may drive the browser while it is driven; the
    // window can always be closed.
    for (auto it = eylemler_.cbegin(); it != eylemler_.cend(); ++it)
        if (it.key() != menu::Kapat) it.value()->setEnabled(!simdi);
    dersYiliCombo_->setEnabled(!simdi);
    beklemeSeridi_->setVisible(simdi);
    if (simdi)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void AnaPencere::showEvent(QShowEvent* olay)
{
    QMainWindow::showEvent(olay);
    kapaniyor_ = false;
    if (ilkEtkinlestirmeYapildi_) return;
    // The first activation may end in a message: it starts once the window
    // is on the screen, so that the message opens over it, never before it.
    QWindow* pencere = windowHandle();
    if (pencere && !pencere->isExposed()) {
        if (!gosterimBekleniyor_) {
            gosterimBekleniyor_ = true;
            pencere->installEventFilter(this);
        }
        return;
    }
    QTimer::singleShot(0, this, [this] { ilkEtkinlestirme(); });
}

bool AnaPencere::event(QEvent* olay)
{
    const bool sonuc = QMainWindow::event(olay);
    // The browser's view makes the window anew when it first draws (its
    // surface changes), and a window made anew is mapped again on top of
    // what stood over it: the box asked over it (the first message at start)
    // and the open screens are brought back in front, also where no window
    // manager raises them.
    if (olay->type() == QEvent::WinIdChange && isVisible()) {
        QTimer::singleShot(0, this, [this] {
            // A first activation waiting for the window on screen waits for the new one.
            if (gosterimBekleniyor_ && windowHandle()) {
                if (windowHandle()->isExposed()) {
                    gosterimBekleniyor_ = false;
                    ilkEtkinlestirme();
                    return;
                }
                windowHandle()->installEventFilter(this);
            }
            for (QWidget* ekran : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (ekran->isWindow() && ekran->isVisible()) ekran->raise();
            if (QWidget* kutu = QApplication::activeModalWidget()) kutu->raise();
        });
    }
    return sonuc;
}

bool AnaPencere::eventFilter(QObject* nesne, QEvent* olay)
{
    if (gosterimBekleniyor_ && nesne == windowHandle() && olay->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        gosterimBekleniyor_ = false;
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { ilkEtkinlestirme(); });
    }
    return QMainWindow::eventFilter(nesne, olay);
}

void AnaPencere::mesajGoster(const QString& metin, int stil)
{
    // Every box belongs to this window, which is shown first, so that the box
    // stays in front of it also where no window manager raises it.
    if (!isVisible() && !kapaniyor_) show();
    forms::MessageBox kutu({metin, sys::programTitle(), stil, this}, this);
    kutu.ask();
}

void AnaPencere::ilkEtkinlestirme()
{
    if (ilkEtkinlestirmeYapildi_) return;
    ilkEtkinlestirmeYapildi_ = true;
    if (secenekler_.surumDenetimi) {
        istemci_->iptalKaldir();
        // A newer version whose updater started: the tool ends here.
        if (GuncellemeKontrol(*istemci_, secenekler_.aracKlasoru, secenekler_.ayarlar.surumDosyasiAdresi()) ==
            GuncellemeSonucu::Baslatildi) {
            close();
            return;
        }
    }
    if (kapaniyor_) return;
    // An empty list that came as an answer is not told at start; a page
    // opener tells it when it needs the constants.
    sabitleriYukle(false);
    if (kapaniyor_) return;
    oturum_->baglantiyiKes();
    const QString giris = sabitler_.sayfaAdresi(QStringLiteral("webLoginURL"));
    if (!giris.isEmpty()) tarayici_->WebConn(giris);
}

bool AnaPencere::sabitleriYukle(bool ayarlariOku)
{
    QString liste;
    if (secenekler_.sabitListesi) {
        liste = *secenekler_.sabitListesi;
    } else {
        // Written into the settings file since the tool started: taken now.
        if (ayarlariOku && !secenekler_.ayarDosyasi.isEmpty()) {
            secenekler_.ayarlar = EokulAyarlariniOku(secenekler_.ayarDosyasi);
            beklemeSiniriniUygula();
        }
        const EokulAyarlari& a = secenekler_.ayarlar;
        // Nowhere to take them from: said, and no page is opened (a login
        // asked for now could not reach its page).
        if (a.sabitlerAdresi.isEmpty() && a.sabitDosyasi.isEmpty()) {
            sabitler_ = SayfaSabitleri();
            uyari(SabitlerAyarlanmamis(secenekler_.ayarDosyasi));
            return false;
        }
        istemci_->iptalKaldir();
        const SabitListesi l = SabitListesiniAl(*istemci_, a.sabitlerAdresi, a.sabitDosyasi);
        if (kapaniyor_) return false;
        if (!l.alindi) {
            if (!l.hata.isEmpty()) uyari(l.hata);
            sabitler_ = SayfaSabitleri();
            return false;
        }
        liste = l.metin;
    }
    sabitler_ = SayfaSabitleri(liste, secenekler_.ayarlar.site);
    if (sabitler_.bos() && ayarlariOku) {
        const EokulAyarlari& a = secenekler_.ayarlar;
        const QString kaynak = secenekler_.sabitListesi ? QString() : a.sabitDosyasi.isEmpty() ? a.sabitlerAdresi : a.sabitDosyasi;
        uyari(QStringLiteral("Sayfa sabitleri listesinde hiçbir sabit yok") +
              (kaynak.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + kaynak));
    }
    return !sabitler_.bos();
}

void AnaPencere::MenuSecimi(int anahtar)
{
    if (anahtar == menu::Kapat) {
        close();
        return;
    }
    if (kapaniyor_ || bekliyor() || tarayici_->mesgul()) return;
    // Every other entry works on the site's pages, which the constants name:
    // without them it says why, once, and asks for no login.
    if (sabitler_.bos() && !sabitleriYukle(true)) return;
    if (anahtar == menu::Baglan) {
        oturum_->baglantiyiKes();
        tarayici_->WebConn(sabitler_.sayfaAdresi(QStringLiteral("webLoginURL")));
        if (!kapaniyor_) oturum_->baglaneOKUL();
        return;
    }
    const std::optional<MenuSayfasi> sayfa = MenuSayfasiniBul(anahtar, sabitler_, secenekler_.anaokulu);
    if (!sayfa) return;
    if (!oturum_->WebSayfasiAc(sayfa->adres, sayfa->adres)) {
        if (!kapaniyor_) uyari(sayfa->mesaj);
        return;
    }
    const auto kurucu = ekranlar_.constFind(anahtar);
    if (kurucu == ekranlar_.constEnd()) return;
    if (kapaniyor_) return;
    if (QWidget* ekran = (*kurucu)(*this)) {
        ekran->setAttribute(Qt::WA_DeleteOnClose);
        ekran->show();
    }
}

void AnaPencere::KurumBilgileriniOku()
{
    const KurumOkumasi k = kurum_->oku();
    if (!k.sayfaAcildi) uyari(QStringLiteral("Kurum Bilgileri sayfasına bağlanılamadı!"));
    if (!k.hata.isEmpty()) uyari(k.hata);
    okulCombo_->clear();
    if (!k.etiket.okulAdi.isEmpty()) {
        okulCombo_->addItem(k.etiket.okulAdi);
        okulCombo_->setCurrentIndex(0);
    }
    dersYiliCombo_->clear();
    // Each option keeps the page's value and its school year (the option's
    // text begins with it) beside the caption shown.
    for (const YilSecenegi& s : k.secenekler) {
        dersYiliCombo_->addItem(s.metin, s.deger.toInt());
        dersYiliCombo_->setItemData(dersYiliCombo_->count() - 1, s.metin.left(9), kYilRolu);
    }
    if (k.secili >= 0) {
        dersYiliCombo_->setCurrentIndex(k.secili);
        DersYiliSec();
    }
}

void AnaPencere::DersYiliSec()
{
    if (dersYiliCombo_->currentIndex() < 0) return;
    if (!kurum_->yilSec(QString::number(dersYiliCombo_->currentData().toInt()))) {
        uyari(QStringLiteral("Kurum Bilgileri sayfasına bağlanılamadı!"));
        return;
    }
    dersYili_ = dersYiliCombo_->currentData(kYilRolu).toString();
    okulKodu_ = QStringLiteral("1");
}

void AnaPencere::closeEvent(QCloseEvent* olay)
{
    // A wait still running ends first, and nothing waits or asks after it;
    // then the window and the browser go.
    kapaniyor_ = true;
    istemci_->iptal();
    tarayici_->iptal();
    // The transfer screens go with it (one that is reading closes when its
    // read has ended), so that the program ends.
    for (QWidget* ekran : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (ekran->isWindow() && ekran->isVisible()) ekran->close();
    QMainWindow::closeEvent(olay);
}

}  // namespace eregister
