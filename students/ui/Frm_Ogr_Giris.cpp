#include "students/ui/Frm_Ogr_Giris.h"

#include "common/KayitKutulari.h"
#include "common/OgrenciSecimi.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "students/BosYerler.h"
#include "students/FormListeleri.h"
#include "students/OgrenciGezinti.h"
#include "students/OgrenciServisi.h"
#include "students/ui/FormGezinti.h"
#include "students/ui/FotografPaneli.h"
#include "students/ui/KayitBaglama.h"
#include "students/ui/KomutPanelleri.h"
#include "students/ui/WebKamera.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace students {

namespace {

const QString kBaslik = QStringLiteral("Öğrenci Bilgileri Kayıt");
const QString kTarihIpucu = QStringLiteral("Tarihleri 31122001 şeklinde giriniz");
const QString kF10Ipucu = QStringLiteral("F10 Öğrenci Penceresi");

QString dizi(const char* ad, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(ad)).arg(i); }

// The marker file's name is matched without regard to case: only its
// presence in the program folder counts.
// Passes the events of the form's own controls to the form; kept apart from
// the screen's key preview, which sees every event of the application.
class AlanFiltresi : public QObject {
public:
    AlanFiltresi(QObject* sahip, std::function<bool(QObject*, QEvent*)> f) : QObject(sahip), f_(std::move(f)) {}
    bool eventFilter(QObject* nesne, QEvent* olay) override { return f_(nesne, olay); }

private:
    std::function<bool(QObject*, QEvent*)> f_;
};

bool alternatifYatakVar()
{
    const QDir d(core::oturum().ProgramKlasoru);
    return !d.entryList({QStringLiteral("ZENKAR.INI")}, QDir::Files | QDir::Hidden, QDir::NoSort).isEmpty();
}

// A grid of caption and box pairs, filled column pair by column pair.
class Izgara {
public:
    explicit Izgara(QWidget* sayfa) : l_(new QGridLayout(sayfa)) { l_->setVerticalSpacing(3); }
    Izgara(QGridLayout* l) : l_(l) {}
    void ekle(int satir, int sutun, const QString& baslik, QWidget* w, int genislik = 1)
    {
        if (!baslik.isNull()) {
            auto* etiket = new QLabel(baslik);
            etiket->setBuddy(w);   // names the field in the save's questions
            l_->addWidget(etiket, satir, 2 * sutun);
        }
        l_->addWidget(w, satir, 2 * sutun + 1, 1, genislik);
    }
    void sonaBosluk(int satir) { l_->setRowStretch(satir, 1); }
    QGridLayout* l_;
};

}  // namespace

Frm_Ogr_Giris::Frm_Ogr_Giris(QWidget* parent, QString dugum) : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(kBaslik);
    setObjectName(QStringLiteral("Frm_Ogr_Giris"));
    setKeyPreview(true);
    kur();
    AlanAdlariniAl(this, kayit_);
    new FormGezinti(this);
    KomutPanelleriniKur(this);
    yukle();
    // Typing starts in the boarding number, never on the letter tabs (the
    // first control of the window in tab order), also once the window shows.
    noKutusu_->setFocus();
    QTimer::singleShot(0, noKutusu_, [k = noKutusu_] {
        if (k->isVisible() && k->isEnabled()) k->setFocus(Qt::OtherFocusReason);
    });
}

Frm_Ogr_Giris::~Frm_Ogr_Giris() = default;

bool Frm_Ogr_Giris::arsivModu() const { return core::oturum().ArsivTuru == u"A"; }

void Frm_Ogr_Giris::kur()
{
    filtre_ = new AlanFiltresi(this, [this](QObject* n, QEvent* o) { return alanOlayi(n, o); });
    // --- control makers: each control is bound to the record by its name
    // and marks the record changed on the user's edits only.
    const auto bagla = [this](QWidget* w, const QString& ad) {
        w->setObjectName(ad);
        KayitKontroluYap(w);
    };
    const auto yaziKutusu = [this, bagla](const QString& ad, int uzunluk = 0) {
        auto* e = new QLineEdit;
        bagla(e, ad);
        if (uzunluk > 0) e->setMaxLength(uzunluk);
        connect(e, &QLineEdit::textEdited, this, [this] { degisiklikYapildi(); });
        return e;
    };
    const auto secimListesi = [this, bagla](const QString& ad) {
        auto* c = new QComboBox;
        bagla(c, ad);
        connect(c, &QComboBox::activated, this, [this] { degisiklikYapildi(); });
        return c;
    };
    // A typed-in list takes as many characters as its column holds.
    const auto oneriListesi = [this, bagla](const QString& ad, int uzunluk) {
        auto* c = new QComboBox;
        c->setEditable(true);
        c->lineEdit()->setMaxLength(uzunluk);
        c->setInsertPolicy(QComboBox::NoInsert);
        bagla(c, ad);
        connect(c, &QComboBox::activated, this, [this] { degisiklikYapildi(); });
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [this] { degisiklikYapildi(); });
        return c;
    };
    const auto onayKutusu = [this, bagla](const QString& ad, const QString& baslik) {
        auto* k = new QCheckBox(baslik);
        bagla(k, ad);
        connect(k, &QCheckBox::clicked, this, [this] { degisiklikYapildi(); });
        return k;
    };
    const auto secenek = [this, bagla](const QString& ad, const QString& baslik) {
        auto* r = new QRadioButton(baslik);
        bagla(r, ad);
        connect(r, &QRadioButton::clicked, this, [this] { degisiklikYapildi(); });
        return r;
    };
    const auto cokSatir = [this, bagla](const QString& ad, int uzunluk = 0) {
        auto* p = new QPlainTextEdit;
        p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        bagla(p, ad);
        connect(p, &QPlainTextEdit::textChanged, this, [this, p, uzunluk] {
            if (uzunluk > 0 && p->toPlainText().size() > uzunluk) {
                const QSignalBlocker sus(p);
                p->setPlainText(p->toPlainText().left(uzunluk));
                p->moveCursor(QTextCursor::End);
            }
            degisiklikYapildi();
        });
        return p;
    };
    const auto tarihKutusu = [this, yaziKutusu](const QString& ad, bool ipucu) {
        QLineEdit* e = yaziKutusu(ad, 10);
        if (ipucu) e->setToolTip(kTarihIpucu);
        e->installEventFilter(filtre_);
        e->setProperty("tarihKutusu", true);
        return e;
    };

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 4, 6, 6);

    // Alphabet strip: the picker by first letter.
    harfler_ = new QTabBar;
    harfler_->setObjectName(QStringLiteral("TabStrip1"));
    harfler_->setExpanding(true);
    harfler_->setDrawBase(false);
    for (const char* h : {"*", "A", "B", "C", "Ç", "D", "E", "F", "G", "H", "I", "İ", "J", "K", "L",
                          "M", "N", "O", "Ö", "P", "R", "S", "Ş", "T", "U", "Ü", "V", "W", "Y", "Z"}) {
        // The letter a tab picks by is its data: its caption may carry a key.
        const int sekme = harfler_->addTab(QString::fromUtf8(h));
        harfler_->setTabData(sekme, QString::fromUtf8(h));
    }
    ana->addWidget(harfler_);

    auto* govde = new QHBoxLayout;
    ana->addLayout(govde, 1);
    auto* sol = new QVBoxLayout;
    govde->addLayout(sol, 1);

    // --- identity block
    auto* kimlik = new QGroupBox;
    kimlik->setObjectName(QStringLiteral("Kimlik"));
    auto* kl = new QHBoxLayout(kimlik);
    auto* kg = new QGridLayout;
    kl->addLayout(kg, 1);
    Izgara k(kg);
    noKutusu_ = yaziKutusu(QStringLiteral("txtKonaklik_No"), 11);
    okulNoKutusu_ = yaziKutusu(QStringLiteral("txtOkul_No"), 11);
    noKutusu_->installEventFilter(filtre_);
    okulNoKutusu_->installEventFilter(filtre_);
    // The boarding number is a key, not an edit: typing it never marks the
    // record. The school number is one of the student's values: changing it
    // on a shown student marks the record, so that the change can be saved
    // and is asked about on closing.
    disconnect(noKutusu_, &QLineEdit::textEdited, this, nullptr);
    disconnect(okulNoKutusu_, &QLineEdit::textEdited, this, nullptr);
    connect(noKutusu_, &QLineEdit::textEdited, this, &Frm_Ogr_Giris::numaraYazildi);
    connect(okulNoKutusu_, &QLineEdit::textEdited, this, [this] {
        if (gecerliOgrenci() > 0) degisiklikYapildi();
    });
    k.ekle(0, 0, QStringLiteral("Konaklik  Numarası"), noKutusu_);
    auto* f10 = new QPushButton(QStringLiteral("Öğren&ci Göster (F10)"));
    f10->setObjectName(QStringLiteral("Cmd_F10"));
    kg->addWidget(f10, 0, 2, 1, 2);
    k.ekle(1, 0, QStringLiteral("Okul Numarası"), okulNoKutusu_);
    // Enter and Tab go from the boarding number to the school number; the
    // button that looks the student up (F10 anywhere) comes before them.
    setTabOrder(f10, noKutusu_);
    k.ekle(1, 1, QStringLiteral(" Sınıfı"), yaziKutusu(QStringLiteral("w_ogr_sinif"), 11));
    QLineEdit* ad = yaziKutusu(QStringLiteral("w_ogr_adi"), 20);
    QLineEdit* soyad = yaziKutusu(QStringLiteral("w_ogr_soyadi"), 20);
    k.ekle(2, 0, QStringLiteral(" Adı"), ad);
    k.ekle(2, 1, QStringLiteral(" Soyadı"), soyad);
    auto* cinsiyet = new QWidget;
    auto* cl = new QHBoxLayout(cinsiyet);
    cl->setContentsMargins(0, 0, 0, 0);
    QRadioButton* kiz = secenek(QStringLiteral("w_ogr_nufus_cinsiyetk"), QStringLiteral("Kız"));
    QRadioButton* erkek = secenek(QStringLiteral("w_ogr_nufus_cinsiyete"), QStringLiteral("Erkek"));
    cl->addWidget(kiz);
    cl->addWidget(erkek);
    cl->addStretch();
    k.ekle(3, 0, QString(), cinsiyet);
    QComboBox* okul = secimListesi(QStringLiteral("Cmb_Okul"));
    k.ekle(4, 0, QStringLiteral(" Kayıtlı Olduğu Okul"), okul, 3);
    connect(okul, &QComboBox::activated, this, [this](int konum) {
        KaydaAl(this, kayit_);
        core::KomutCalistir(QStringLiteral("Okul Bilgisi"), [&] {
            db::Database v = core::YilVeritabaniAc(arsivModu() ? QStringLiteral("A") : QString());
            OkulSecildi(v, kayit_, konum);
        });
        kayittanYenile();
    });
    k.ekle(5, 0, QStringLiteral(" Bölümü"), secimListesi(QStringLiteral("w_ogr_bolumu")), 3);
    QLineEdit* tc = yaziKutusu(QStringLiteral("txttckimlikno"), 11);
    k.ekle(6, 0, QStringLiteral(" TC Kimlik No"), tc);
    auto* yatak2Etiket = new QLabel(QStringLiteral("Alternatif Yatak No"));
    yatak2Etiket->setObjectName(QStringLiteral("lblyatak2"));
    QLineEdit* yatak2 = yaziKutusu(QStringLiteral("txtyatak2"), 11);
    yatak2Etiket->setBuddy(yatak2);
    kg->addWidget(yatak2Etiket, 6, 2);
    kg->addWidget(yatak2, 6, 3);
    auto* ayrilmaTarihEtiket = new QLabel(QStringLiteral("Ayrılma Tarihi"));
    ayrilmaTarihEtiket->setObjectName(QStringLiteral("lblAyrilmaTarihi"));
    auto* ayrilmaTarihi = new forms::DateBox;
    bagla(ayrilmaTarihi, QStringLiteral("txtAyrilmaTarihi"));
    connect(ayrilmaTarihi, &QLineEdit::textEdited, this, [this] { degisiklikYapildi(); });
    ayrilmaTarihi->installEventFilter(filtre_);
    ayrilmaTarihEtiket->setBuddy(ayrilmaTarihi);
    kg->addWidget(ayrilmaTarihEtiket, 7, 0);
    kg->addWidget(ayrilmaTarihi, 7, 1);
    auto* ayrilmaNedenEtiket = new QLabel(QStringLiteral("Ayrılma Nedeni"));
    ayrilmaNedenEtiket->setObjectName(QStringLiteral("lblAyrilmaNedeni"));
    QPlainTextEdit* ayrilmaNedeni = cokSatir(QStringLiteral("txtAyrilmaNedeni"), 100);
    ayrilmaNedeni->setMaximumHeight(48);
    ayrilmaNedenEtiket->setBuddy(ayrilmaNedeni);
    kg->addWidget(ayrilmaNedenEtiket, 7, 2);
    kg->addWidget(ayrilmaNedeni, 7, 3);
    // The chosen school's number: not shown, kept for the save.
    QLineEdit* okulNo = yaziKutusu(QStringLiteral("txtOgr_Okul_No"));
    okulNo->setVisible(false);
    okulNo->setParent(kimlik);
    for (QLineEdit* e : {noKutusu_, okulNoKutusu_, ad, soyad, tc, yatak2}) e->setToolTip(kF10Ipucu);

    // The photo box with its two buttons; what it writes is its own.
    foto_ = new FotografPaneli;
    foto_->setFixedSize(170, 190);
    kl->addWidget(foto_, 0, Qt::AlignTop);
    sol->addWidget(kimlik);

    // --- tab pages
    sstab_ = new QTabWidget;
    sstab_->setObjectName(QStringLiteral("SSTab1"));
    sstab_->installEventFilter(filtre_);
    sstab_->tabBar()->installEventFilter(filtre_);
    sol->addWidget(sstab_, 1);
    const auto sayfa = [this](const QString& baslik) {
        auto* s = new QWidget;
        sstab_->addTab(s, baslik);
        return s;
    };

    // 0 boarding
    {
        Izgara g(sayfa(QStringLiteral("Konaklik Bilgileri")));
        g.ekle(0, 0, QStringLiteral("Öğrenci Türü"), secimListesi(QStringLiteral("Cmb_OgrenciTuru")));
        auto* onaylar = new QWidget;
        auto* ol = new QHBoxLayout(onaylar);
        ol->setContentsMargins(0, 0, 0, 0);
        ol->addWidget(onayKutusu(QStringLiteral("w_ogr_servis"), QStringLiteral("Servis")));
        ol->addWidget(onayKutusu(QStringLiteral("Chk_Yardim"), QStringLiteral("Yardım")));
        ol->addWidget(onayKutusu(QStringLiteral("Chk_Dersane"), QStringLiteral("Dershane")));
        ol->addWidget(onayKutusu(QStringLiteral("w_ogr_yemek"), QStringLiteral("Yemek")));
        g.ekle(1, 0, QString(), onaylar);
        const char* yerler[5] = {" Bina No", " Kat No", " Oda No", " Yatak No", " Dolap No"};
        for (int i = 0; i < 5; ++i) {
            QComboBox* c = secimListesi(YerListesi(i));
            connect(c, &QComboBox::activated, this, [this, i](int konum) {
                KaydaAl(this, kayit_);
                core::KomutCalistir(QStringLiteral("Oda Bilgileri"), [&] {
                    db::Database v = core::YilVeritabaniAc(arsivModu() ? QStringLiteral("A") : QString());
                    YerSec(v, kayit_, i, konum, serbestDolap_);
                });
                kayittanYenile();
            });
            g.ekle(2 + i, 0, QString::fromUtf8(yerler[i]), c);
        }
        const std::pair<int, const char*> tutarlar[] = {
            {13, " Harçlık"}, {14, " Öğrenim Harcı"}, {15, " Burs"}, {9, " Yardım Miktarı"},
            {10, " İlgi Alanları"}, {11, " Aldığı Yardım"}, {12, " Konaklıkta Kaldığı Yıl"}};
        int satir = 7;
        for (const auto& [i, baslik] : tutarlar) {
            QLineEdit* e = yaziKutusu(dizi("txtKonaklik", i));
            e->setProperty("virgulNokta", true);
            g.ekle(satir++, 0, QString::fromUtf8(baslik), e);
        }
        g.ekle(satir++, 0, QStringLiteral(" Gittiği Dersane"), oneriListesi(QStringLiteral("cmb_dershane"), 50));
        const std::pair<int, const char*> giderler[] = {
            {16, " Beslenme Gideri"}, {17, " Kitap Kırtasiye Gideri"}, {18, " Diğer"}};
        for (const auto& [i, baslik] : giderler) {
            QLineEdit* e = yaziKutusu(dizi("txtKonaklik", i));
            e->setProperty("virgulNokta", true);
            g.ekle(satir++, 0, QString::fromUtf8(baslik), e);
        }
        g.sonaBosluk(satir);

        auto* depozito = new QGroupBox(QStringLiteral("Depozitolar"));
        Izgara d(new QGridLayout(depozito));
        const char* donemler[4][2] = {{"txtbirincidonem", "1.Dönem"}, {"txtikincidonem", "2.Dönem"},
                                      {"txtucuncudonem", "3.Dönem"}, {"txtdorduncudonem", "4.Dönem"}};
        for (int i = 0; i < 4; ++i)
            d.ekle(i / 2, i % 2, QString::fromUtf8(donemler[i][1]), yaziKutusu(QString::fromLatin1(donemler[i][0])));
        g.l_->addWidget(depozito, 0, 2, 3, 2);
        auto* evci = new QGroupBox(QStringLiteral("Evci Bilgileri"));
        Izgara e(new QGridLayout(evci));
        e.ekle(0, 0, QString(), onayKutusu(QStringLiteral("Chk_Evci"), QStringLiteral("Evci İzini Var")));
        e.ekle(1, 0, QStringLiteral(" Evci Çıkış"), secimListesi(QStringLiteral("Cmb_EvciCikis")));
        e.ekle(2, 0, QStringLiteral(" Evci Dönüş"), secimListesi(QStringLiteral("Cmb_EvciDonus")));
        e.ekle(3, 0, QStringLiteral(" Evci Adresi"), yaziKutusu(dizi("txtKonaklik", 6), 90));
        e.ekle(4, 0, QString(), yaziKutusu(dizi("txtKonaklik", 7), 90));
        e.ekle(5, 0, QString(), yaziKutusu(dizi("txtKonaklik", 8), 90));
        e.ekle(6, 0, QStringLiteral(" Akrabalık Derecesi"), yaziKutusu(QStringLiteral("txtAkrabalikDerecesi"), 20));
        e.ekle(7, 0, QStringLiteral(" Evci Tel No :"), yaziKutusu(QStringLiteral("txtEvciTelNo"), 20));
        g.l_->addWidget(evci, 3, 2, 12, 2);
    }
    // 1 health
    {
        Izgara g(sayfa(QStringLiteral("Sağlık Bilgileri")));
        const std::pair<const char*, int> saglik[12] = {
            {" Boyu", 5}, {" Kilosu", 5}, {" Lens", 30}, {" Protez", 30}, {" Gözlük No", 20},
            {" Görme Durumu", 50}, {" Penisilin", 50}, {" İşitme Durumu", 50}, {" Bedensel Özür", 50},
            {" Hastalık Acıklama", 0}, {" Yasak İlaçlar", 0}, {" Sağlık Açıklama", 0}};
        for (int i = 0; i < 12; ++i)
            g.ekle(i % 6, i / 6, QString::fromUtf8(saglik[i].first), yaziKutusu(dizi("txtSaglik", i), saglik[i].second));
        g.sonaBosluk(6);
    }
    // 2 student
    {
        Izgara g(sayfa(QStringLiteral("Öğrenci")));
        g.ekle(0, 0, QStringLiteral(" Ev Adresi"), yaziKutusu(dizi("txtOgr_Adres", 0), 30));
        g.ekle(1, 0, QString(), yaziKutusu(dizi("txtOgr_Adres", 1), 30));
        g.ekle(2, 0, QStringLiteral(" Posta Kodu"), oneriListesi(QStringLiteral("wogr_postakodu"), 8));
        g.ekle(3, 0, QStringLiteral(" Semt"), yaziKutusu(dizi("txtOgr_Adres", 2), 15));
        g.ekle(4, 0, QStringLiteral(" Şehir"), yaziKutusu(dizi("txtOgr_Adres", 3), 15));
        g.ekle(5, 0, QStringLiteral(" Telefon"), yaziKutusu(dizi("txtOgr_Adres", 4), 20));
        g.ekle(6, 0, QStringLiteral(" Cep Telefon"), yaziKutusu(dizi("txtOgr_Adres", 5), 20));
        g.ekle(0, 1, QStringLiteral(" Yabancı Dili"), oneriListesi(QStringLiteral("w_ogr_yabancidil"), 30));
        g.ekle(1, 1, QStringLiteral(" Eğitsel Kolu"), oneriListesi(QStringLiteral("w_ogr_egitsel_kol"), 30));
        g.ekle(2, 1, QStringLiteral(" Seçmeli Dersi"), oneriListesi(QStringLiteral("w_ogr_secmeli_ders"), 30));
        g.ekle(3, 1, QStringLiteral(" Nakil Durumu"), secimListesi(QStringLiteral("w_ogr_nakildurumu")));
        g.ekle(4, 1, QStringLiteral(" Alanı/Dalı"), secimListesi(QStringLiteral("w_ogr_alani")));
        g.ekle(5, 1, QStringLiteral(" Kayıt Tarihi"), tarihKutusu(QStringLiteral("w_ogr_kayit_tarih"), true));
        g.ekle(6, 1, QStringLiteral(" DPY Kazanma Şekli"), secimListesi(QStringLiteral("cmbDPYHakKazanmaSekli")));
        g.sonaBosluk(7);
    }
    // 3 identity card
    {
        Izgara g(sayfa(QStringLiteral("Nüfus")));
        // Enter in, or leaving, any box of the card rewrites both its dates.
        const auto n = [&](int i, int uzunluk) {
            QLineEdit* e = yaziKutusu(dizi("txtNufus", i), uzunluk);
            e->setProperty("nufusKutusu", true);
            e->installEventFilter(filtre_);
            return e;
        };
        g.ekle(0, 0, QStringLiteral(" Cüzdan Seri No"), n(0, 20));
        g.ekle(1, 0, QStringLiteral(" TC. Kimlik No"), n(16, 11));
        g.ekle(2, 0, QStringLiteral(" Baba Adı"), n(1, 20));
        g.ekle(3, 0, QStringLiteral(" Ana Adı"), n(2, 20));
        g.ekle(4, 0, QStringLiteral(" Doğum Yeri"), n(3, 20));
        g.ekle(5, 0, QStringLiteral(" Doğum Tarihi"), tarihKutusu(dizi("txtNufus", 4), false));
        kutu(dizi("txtNufus", 4))->setProperty("nufusKutusu", true);
        auto* medeni = new QWidget;
        auto* ml = new QHBoxLayout(medeni);
        ml->setContentsMargins(0, 0, 0, 0);
        ml->addWidget(secenek(QStringLiteral("w_ogr_nufus_medeni_halib"), QStringLiteral("Bekar")));
        ml->addWidget(secenek(QStringLiteral("w_ogr_nufus_medeni_halie"), QStringLiteral("Evli")));
        ml->addStretch();
        g.ekle(6, 0, QStringLiteral(" Medeni Hali"), medeni);
        g.ekle(7, 0, QStringLiteral(" Dini"), secimListesi(QStringLiteral("w_ogr_nufus_Dini")));
        g.ekle(8, 0, QStringLiteral(" Kan Grubu"), secimListesi(QStringLiteral("w_ogr_nufus_kangrubu")));
        g.ekle(0, 1, QStringLiteral(" İl"), n(5, 20));
        g.ekle(1, 1, QStringLiteral(" İlçe"), n(6, 20));
        g.ekle(2, 1, QStringLiteral(" Mahalle / Köy"), n(8, 20));
        g.ekle(3, 1, QStringLiteral(" Uyruğu"), n(7, 15));
        g.ekle(4, 1, QStringLiteral(" Cilt No"), n(9, 10));
        g.ekle(5, 1, QStringLiteral(" Aile Sıra No"), n(10, 10));
        g.ekle(6, 1, QStringLiteral(" Sıra No"), n(11, 10));
        g.ekle(7, 1, QStringLiteral(" Verildiği Yer"), n(12, 20));
        g.ekle(8, 1, QStringLiteral(" Veriliş Nedeni"), secimListesi(QStringLiteral("txtVerilisNedeni")));
        g.ekle(9, 1, QStringLiteral(" Kayıt No"), n(14, 20));
        g.ekle(10, 1, QStringLiteral(" Veriliş Tarihi"), tarihKutusu(dizi("txtNufus", 15), false));
        kutu(dizi("txtNufus", 15))->setProperty("nufusKutusu", true);
        g.sonaBosluk(11);
    }
    // 4-6 guardian, mother, father: one layout
    {
        struct Kisi {
            const char* sayfa;
            const char* dizi;
            int soyadi, meslek, meslekUzunluk, is1, isTel, fax, cep, ev1, evTel, mernis;
            const char* isPosta;
            const char* evPosta;
            const char* kopya;
            AdresKisi kisi;
        };
        const Kisi kisiler[3] = {
            {"Veli", "txtVeli_Bilgisi", 1, 9, 20, 2, 5, 15, 14, 10, 13, 7, "wveli_ispostakodu", "wveli_evpostakodu",
             "Adres_Veli", AdresKisi::Veli},
            {"Anne", "txtAnne_Bilgisi", 7, 1, 30, 2, 5, 6, 8, 9, 12, 13, "wanne_ispostakodu", "wanne_evpostakodu",
             "Adres_kopya_anne", AdresKisi::Anne},
            {"Baba", "txtBaba_Bilgisi", 7, 1, 30, 2, 5, 6, 8, 9, 12, 13, "wbaba_ispostakodu", "wbaba_evpostakodu",
             "Adres_kopya_baba", AdresKisi::Baba}};
        for (const Kisi& p : kisiler) {
            const bool veli = p.kisi == AdresKisi::Veli;
            Izgara g(sayfa(QString::fromLatin1(p.sayfa)));
            const auto b = [&](int i, int uzunluk) { return yaziKutusu(dizi(p.dizi, i), uzunluk); };
            g.ekle(0, 0, veli ? QStringLiteral(" Veli Adı") : QStringLiteral(" Adı"), b(0, 20));
            int s = 1;
            if (veli) {
                g.ekle(s++, 0, QStringLiteral(" Yakınlığı"), oneriListesi(QStringLiteral("txtVeli_Bilgisi8"), 20));
            }
            g.ekle(s++, 0, QStringLiteral(" Mesleği"), b(p.meslek, p.meslekUzunluk));
            g.ekle(s++, 0, QStringLiteral(" İş Adresi"), b(p.is1, 30));
            g.ekle(s++, 0, QString(), b(p.is1 + 1, 30));
            g.ekle(s++, 0, QString(), b(p.is1 + 2, 30));
            g.ekle(s++, 0, QStringLiteral(" Posta Kodu"), oneriListesi(QString::fromLatin1(p.isPosta), 8));
            g.ekle(s++, 0, QStringLiteral(" Telefon"), b(p.isTel, 20));
            if (veli) g.ekle(s++, 0, QStringLiteral(" Email"), b(6, 40));
            g.ekle(s++, 0, QStringLiteral(" Fax"), b(p.fax, 20));
            int r = 0;
            g.ekle(r++, 1, QStringLiteral(" Soyadı"), b(p.soyadi, 20));
            g.ekle(r++, 1, veli ? QStringLiteral("Cep Telefonu") : QStringLiteral(" Cep Telefon"), b(p.cep, 20));
            g.ekle(r++, 1, QStringLiteral(" Ev Adresi"), b(p.ev1, 30));
            g.ekle(r++, 1, QString(), b(p.ev1 + 1, 30));
            g.ekle(r++, 1, QString(), b(p.ev1 + 2, 30));
            g.ekle(r++, 1, QStringLiteral(" Posta Kodu"), oneriListesi(QString::fromLatin1(p.evPosta), 8));
            g.ekle(r++, 1, QStringLiteral(" Telefon"), b(p.evTel, 20));
            g.ekle(r++, 1, veli ? QStringLiteral("T.C.Kimlik No") : QStringLiteral(" Mernis No"), b(p.mernis, 11));
            if (p.kisi == AdresKisi::Anne)
                g.ekle(r++, 1, QStringLiteral(" Anne Yaşıyor"), secimListesi(QStringLiteral("cmbAnneSag")));
            if (p.kisi == AdresKisi::Baba) {
                g.ekle(r++, 1, QStringLiteral(" Baba Yaşıyor"), secimListesi(QStringLiteral("cmbBabaSag")));
                g.ekle(r++, 1, QStringLiteral(" Maddi Durum"), secimListesi(QStringLiteral("cmbMaddiDurum")));
            }
            auto* kopya = new QPushButton(QStringLiteral(" Öğrenciden Adres Kopya"));
            kopya->setObjectName(QString::fromLatin1(p.kopya));
            const AdresKisi kisi = p.kisi;
            connect(kopya, &QPushButton::clicked, this, [this, kisi] {
                KaydaAl(this, kayit_);
                AdresKopyala(kayit_, kisi);
                kayittanYenile();
                degisiklikYapildi();
            });
            const int son = std::max(s, r);
            g.l_->addWidget(kopya, son, 3);
            g.sonaBosluk(son + 1);
        }
    }
    // 7 previous and next school
    {
        auto* s = sayfa(QStringLiteral("Gel./Git. Okul"));
        auto* l = new QHBoxLayout(s);
        for (const char* yon : {"geldigi", "gittigi"}) {
            const bool geldi = QLatin1String(yon) == QLatin1String("geldigi");
            auto* cerceve = new QGroupBox(geldi ? QStringLiteral("Geldiği Okul") : QStringLiteral("Gittiği Okul"));
            Izgara g(new QGridLayout(cerceve));
            const auto ad = [&](const char* kok) { return QStringLiteral("w_ogr_%1_%2").arg(QLatin1String(yon), QLatin1String(kok)); };
            g.ekle(0, 0, QStringLiteral(" Okul Adı"), oneriListesi(geldi ? QStringLiteral("cmb_geldigiokul") : QStringLiteral("cmb_gittigiokul"), 100));
            g.ekle(1, 0, QStringLiteral(" Belge Cinsi"), yaziKutusu(ad("belge"), 20));
            g.ekle(2, 0, QStringLiteral(" Okul No"), yaziKutusu(ad("okul_no"), geldi ? 8 : 6));
            g.ekle(3, 0, QStringLiteral(" Tarih"), tarihKutusu(ad("tarih"), true));
            g.ekle(4, 0, QStringLiteral(" Sayısı"), yaziKutusu(ad("sayi"), 10));
            g.sonaBosluk(5);
            l->addWidget(cerceve);
        }
    }
    // 8 items handed out
    {
        auto* s = sayfa(QStringLiteral("Zimmet"));
        auto* l = new QVBoxLayout(s);
        zimmet_ = new grid::GridView;
        zimmet_->setObjectName(QStringLiteral("Spr_Zimmet"));
        grid::Grid& z = *zimmet_->grid();
        const QStringList basliklar = ZimmetBasliklari();
        z.setMaxCols(int(basliklar.size()));
        z.setMaxRows(0);
        for (int c = 1; c <= basliklar.size(); ++c) {
            z.setHeaderText(c, basliklar.at(c - 1));
            z.setLocked(-1, c, true);
        }
        l->addWidget(zimmet_);
    }
    // 9 remarks
    {
        Izgara g(sayfa(QStringLiteral("Düşünceler")));
        g.ekle(0, 0, QStringLiteral(" Düşünceler"), cokSatir(QStringLiteral("txtDusunceler")), 3);
        g.ekle(1, 0, QStringLiteral(" 1. Dönem Başarı Durumu"), yaziKutusu(QStringLiteral("Txt_Basari1"), 20));
        g.ekle(2, 0, QStringLiteral(" 2. Dönem Başarı Durumu"), yaziKutusu(QStringLiteral("Txt_Basari2"), 30));
        g.ekle(1, 1, QStringLiteral(" 1. Dönem Ödül Ceza Durumu"), yaziKutusu(QStringLiteral("Txt_OdulCeza1"), 20));
        g.ekle(2, 1, QStringLiteral(" 2. Dönem Ödül Ceza Durumu"), yaziKutusu(QStringLiteral("Txt_OdulCeza2"), 20));
        g.l_->setRowStretch(0, 1);
    }

    // --- navigation buttons: under the commands, where a screen of 768
    // lines shows them without scrolling (below the tab pages they were out
    // of sight). Made here, so that they keep their place in the tab order,
    // before the commands.
    const char* gez[4][2] = {{"Cmd_Baslangic", "¦¦<  &Başlangıç"}, {"Cmd_Onceki", "<< Ö&nceki"},
                             {"Cmd_Sonraki", " Sonrak&i >>"}, {"Cmd_Bitis", "Bi&tiş     >¦¦"}};
    QList<QPushButton*> gezinti;
    for (const auto& d : gez) {
        auto* b = new QPushButton(QString::fromUtf8(d[1]), this);
        b->setObjectName(QString::fromLatin1(d[0]));
        gezinti << b;
    }

    // --- command column
    auto* komutlar = new QVBoxLayout;
    govde->addLayout(komutlar);
    const char* komut[10][2] = {
        {"CmdArsiv", "A&rşive Gönder"}, {"Cmd_Arsiv_Geri_Al", "Arşivden &Geri Al"},
        {"Cmd_Ad_Soyad_Degistir", "Numara, Ad, Soyad Değiştirme"}, {"Cmd_Arama", "&Öğrenci Arama"},
        {"Cmd_Aktar", "Üst Yıla Aktar"}, {"Cmd_Yeni_Kayit", "Y&eni Kayıt"}, {"Cmd_Sil", "&Sil"},
        {"Cmd_Devamsiz", "&Devamsız"}, {"Cmd_Kayit", "K&ayıt"}, {"cmdCikis", "Çı&kış"}};
    for (const auto& d : komut) {
        auto* b = new QPushButton(QString::fromUtf8(d[1]));
        b->setObjectName(QString::fromLatin1(d[0]));
        b->setMinimumHeight(40);
        komutlar->addWidget(b);
    }
    komutlar->addSpacing(8);
    for (QPushButton* b : gezinti) komutlar->addWidget(b);
    komutlar->addStretch();
    kayitDugmesi_ = dugme(QStringLiteral("Cmd_Kayit"));
    connect(kayitDugmesi_, &QPushButton::clicked, this, [this] { kaydet(); });
    connect(dugme(QStringLiteral("cmdCikis")), &QPushButton::clicked, this, &QDialog::reject);
    setEscapeButton(dugme(QStringLiteral("cmdCikis")));

    // --- the hidden panels over the main area; their commands fill them.
    for (const char* ad : {"fraArsivle", "Frame14", "Frame_Aktar"}) {
        auto* p = new QFrame(this);
        p->setObjectName(QString::fromLatin1(ad));
        p->setFrameShape(QFrame::StyledPanel);
        p->setAutoFillBackground(true);
        auto* pl = new QVBoxLayout(p);
        pl->setContentsMargins(8, 8, 8, 8);
        p->hide();
    }
    // The webcam panel (frmWebCam) lies over the tab pages like the others.
    kamera_ = new WebKamera(this);
    foto_->setWebKamera(kamera_);
    FotografPaneli::Baglam fotoBaglami;
    fotoBaglami.konaklikNo = [this] { return noKutusu_->text(); };
    fotoBaglami.okulNo = [this] { return okulNoKutusu_->text(); };
    fotoBaglami.yukluNo = [this] { return durum_.yukluNo(); };
    fotoBaglami.gecerliNo = [this] { return gecerliOgrenci(); };
    fotoBaglami.dugum = dugum_;
    foto_->setBaglam(fotoBaglami);
    connect(foto_, &FotografPaneli::resimDegisti, this, [this] { foto_->kaydaYaz(kayit_); });
    connect(foto_, &FotografPaneli::degisti, this, &Frm_Ogr_Giris::degisiklikYapildi);

    // Movement by Enter, Down and Up through the boxes and check boxes; the
    // number boxes have their own Enter.
    QList<QWidget*> alanlar;
    for (QWidget* w : KayitKontrolleri(this))
        if (w != noKutusu_ && w != okulNoKutusu_ && (qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) ||
                                                    qobject_cast<QRadioButton*>(w)))
            alanlar << w;
    forms::installEnterNavigation(alanlar);
    // The lists, every one of them, move on with Enter only: their arrows
    // choose the item, open or closed.
    QList<QWidget*> listeler;
    for (QWidget* w : KayitKontrolleri(this))
        if (qobject_cast<QComboBox*>(w))
            listeler << w;
    forms::installEnterOnlyNavigation(listeler);
    // Enter in the last box of the identity goes on to the page of the boarding
    // fields below, not onto the photo's buttons that follow in the tab order
    // (Tab and their access keys reach them): a clerk typing a student in
    // would land on "Fotoğraf Al", and the next Enter would open the file
    // window. Put on after the navigation, so that it is asked first.
    auto* fotografiAtla = new AlanFiltresi(this, [this](QObject* n, QEvent* o) { return enterFotografaGider(n, o); });
    for (QLineEdit* e : kimlik->findChildren<QLineEdit*>())
        if (e != noKutusu_ && e != okulNoKutusu_ && !foto_->isAncestorOf(e) && !qobject_cast<QComboBox*>(e->parentWidget()))
            e->installEventFilter(fotografiAtla);
    for (QWidget* w : alanlar)
        if (w->property("virgulNokta").toBool()) {
            auto* e = static_cast<QLineEdit*>(w);
            connect(e, &QLineEdit::textEdited, this, [e](const QString& t) {
                if (!t.contains(u',')) return;
                const int imlec = e->cursorPosition();
                e->setText(QString(t).replace(u',', u'.'));
                e->setCursorPosition(imlec);
            });
        }
    // Enter leaves a page only from its last box, for the next page's first
    // one (the shared Enter navigation does so on every tab control); within
    // a page it follows the boxes top to bottom, column by column, which is
    // the order they are made in.
    resize(1000, 720);
}

void Frm_Ogr_Giris::yukle()
{
    const bool arsiv = arsivModu();
    dugme(QStringLiteral("Cmd_Arsiv_Geri_Al"))->setEnabled(arsiv);
    dugme(QStringLiteral("CmdArsiv"))->setEnabled(!arsiv);
    for (const char* ad : {"lblAyrilmaTarihi", "txtAyrilmaTarihi", "lblAyrilmaNedeni", "txtAyrilmaNedeni"})
        findChild<QWidget*>(QString::fromLatin1(ad))->setVisible(arsiv);
    const bool yatak2 = alternatifYatakVar();
    for (const char* ad : {"lblyatak2", "txtyatak2"}) findChild<QWidget*>(QString::fromLatin1(ad))->setVisible(yatak2);

    sstab_->setCurrentIndex(0);
    core::KomutCalistir(QStringLiteral("Form Açılış"), [&] {
        forms::Hourglass kum;
        db::Database v = core::YilVeritabaniAc(arsiv ? QStringLiteral("A") : QString());
        FormYukle(kayit_, v);
        OkulListesiDoldur(kayit_, v);
        serbestDolap_ = SerbestDolapAtamasi();
    });
    // The form opens with the boy's option and the single one chosen.
    kayit_[QStringLiteral("w_ogr_nufus_cinsiyete")].isaret = true;
    kayit_[QStringLiteral("w_ogr_nufus_medeni_halib")].isaret = true;
    kayit_[QStringLiteral("txtAyrilmaTarihi")].metin = forms::DateBox::emptyDate();
    kayittanYenile();
    durum_.yuklendi();
    isaretiGoster();
}

OgrenciKaydi& Frm_Ogr_Giris::kayit()
{
    KaydaAl(this, kayit_);
    return kayit_;
}

void Frm_Ogr_Giris::kayittanYenile()
{
    FormDurumu::KodKoyuyor kod(durum_);
    FormaKoy(kayit_, this);
    fotografiGoster();
    noSabit_ = noKutusu_->text();
}

qint64 Frm_Ogr_Giris::gecerliOgrenci() const { return durum_.gecerliNo(noKutusu_->text()); }

void Frm_Ogr_Giris::degisiklikYapildi()
{
    durum_.duzenlendi();
    isaretiGoster();
}

void Frm_Ogr_Giris::isaretiGoster()
{
    // Once all is stored the save button goes grey. The keyboard it held
    // (clicked, or pressed by its key) goes to the boarding number, where the
    // clerk goes on with the next student: left to itself it would pass to
    // the next button, "Çıkış", and the next Enter would close the screen.
    // The number there is selected: the next student's number typed replaces
    // it, instead of being added to it (and loading another student).
    if (!durum_.degisti() && focusWidget() == kayitDugmesi_) {
        noKutusu_->setFocus(Qt::OtherFocusReason);
        noKutusu_->selectAll();
    }
    kayitDugmesi_->setEnabled(durum_.degisti());
}

QPushButton* Frm_Ogr_Giris::dugme(const QString& ad) const { return findChild<QPushButton*>(ad); }
QFrame* Frm_Ogr_Giris::panel(const QString& ad) const { return findChild<QFrame*>(ad); }
QLineEdit* Frm_Ogr_Giris::kutu(const QString& ad) const { return findChild<QLineEdit*>(ad); }
QComboBox* Frm_Ogr_Giris::liste(const QString& ad) const { return findChild<QComboBox*>(ad); }

void Frm_Ogr_Giris::fotografiGoster()
{
    foto_->kayittanAl(kayit_);
}

void Frm_Ogr_Giris::zimmetiDoldur(qint64 no)
{
    grid::Grid& z = *zimmet_->grid();
    const QVector<ZimmetSatiri> satirlar = no > 0 ? ZimmetListesiGoster(no) : QVector<ZimmetSatiri>();
    z.setMaxRows(int(satirlar.size()));
    for (int r = 0; r < satirlar.size(); ++r)
        for (int c = 0; c < satirlar.at(r).size(); ++c) z.setText(r + 1, c + 1, satirlar.at(r).at(c));
}

void Frm_Ogr_Giris::Text_Clear()
{
    KaydaAl(this, kayit_);
    core::KomutCalistir(QStringLiteral("Text_Clear"), [&] {
        db::Database v = core::YilVeritabaniAc(arsivModu() ? QStringLiteral("A") : QString());
        KayitTemizle(kayit_, v);
    });
    kayittanYenile();
    zimmetiDoldur(0);
    const bool vardi = durum_.yukluNo() > 0;
    durum_.temizlendi();
    isaretiGoster();
    noKutusu_->setFocus();
    if (vardi) emit ogrenciDegisti(0);
}

bool Frm_Ogr_Giris::birakmaSor()
{
    return forms::offerToSave(this, durum_.degisti(), saveQuestion(), [this] { return kaydet(); });
}

bool Frm_Ogr_Giris::gosterNo(qint64 no)
{
    if (!birakmaSor()) return false;
    forms::Hourglass kum;
    KaydaAl(this, kayit_);
    kayit_[QStringLiteral("txtKonaklik_No")].metin = QString::number(no);
    kayit_[QStringLiteral("txtOkul_No")].metin.clear();
    QString hata;
    const bool bulundu = oku(no, hata);
    kayittanYenile();
    zimmetiDoldur(bulundu ? no : 0);
    bakilanMetin_ = noKutusu_->text();
    const qint64 onceki = durum_.yukluNo();
    durum_.gosterildi(no, bulundu);
    isaretiGoster();
    if (!hata.isEmpty()) sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
    if (onceki != durum_.yukluNo() || bulundu) emit ogrenciDegisti(durum_.yukluNo());
    return true;
}

bool Frm_Ogr_Giris::oku(qint64 no, QString& hata)
{
    bool bulundu = false;
    core::KomutCalistir(QStringLiteral("Bilgi Call"), [&] {
        {
            db::Database v = core::YilVeritabaniAc(arsivModu() ? QStringLiteral("A") : QString());
            KayitTemizle(kayit_, v);
        }
        kayit_.aktifOkulNo = 0;
        OgrenciGoster(kayit_, no, &hata);
        bulundu = !kayit_.gosterimHatali && core::oturum().SecilenKonaklikNo == no;
        if (bulundu) {
            db::Database v = core::YilVeritabaniAc(arsivModu() ? QStringLiteral("A") : QString());
            OkulNumarasiylaGoster(v, kayit_, kayit_.aktifOkulNo);
        }
    });
    return bulundu;
}

void Frm_Ogr_Giris::numaraYazildi()
{
    // A change by no key (the box's menu, a drop, a middle-button paste)
    // leaves a changed record as a key does: it is offered for saving with
    // the old number back in the box, so that Yes stores the edits on the
    // student they belong to; Cancel keeps him.
    if (durum_.degisti() && !noSoruldu_) {
        const QString yeni = noKutusu_->text(), eski = noSabit_;
        {
            const QSignalBlocker sus(noKutusu_);
            noKutusu_->setText(eski);
        }
        if (!birakmaSor()) return;
        const QSignalBlocker sus(noKutusu_);
        noKutusu_->setText(yeni);
    }
    noSoruldu_ = false;
    // Another number: what the form showed belongs to no student now.
    const QString no = noKutusu_->text();
    KaydaAl(this, kayit_);
    kayit_[QStringLiteral("txtOkul_No")].metin.clear();
    core::KomutCalistir(QStringLiteral("Text_Clear"), [&] {
        db::Database v = core::YilVeritabaniAc(arsivModu() ? QStringLiteral("A") : QString());
        KayitTemizle(kayit_, v);
    });
    kayit_[QStringLiteral("txtKonaklik_No")].metin = no;
    const int imlec = noKutusu_->cursorPosition();
    kayittanYenile();
    noKutusu_->setCursorPosition(imlec);
    zimmetiDoldur(0);
    const bool vardi = durum_.yukluNo() > 0;
    durum_.numaraDegisti();
    bakilanMetin_.clear();
    isaretiGoster();
    if (vardi) emit ogrenciDegisti(0);
}

bool Frm_Ogr_Giris::numaraBak()
{
    const QString metin = noKutusu_->text();
    if (metin.trimmed().isEmpty() || bakiliyor_) return true;
    bakiliyor_ = true;
    bakilanMetin_ = metin;
    qint64 no = 0;
    bool gitti = true;
    if (!NumaraKutusuOku(metin, no)) {
        sys::msgBox(KonaklikTamsayiMesaji(), sys::vbOKOnly);
        numarayaDon();
        gitti = false;
    } else {
        gitti = gosterNo(no);
    }
    bakiliyor_ = false;
    return gitti;
}

void Frm_Ogr_Giris::numarayaDon()
{
    // The refused number is corrected where it was typed: the focus goes
    // back to its box, also when the refusal came as the box was left (the
    // control the user went to had the focus by then).
    // (Queued then: the focus is not moved back while it is still moving.)
    const auto don = [k = noKutusu_] {
        if (k->isVisible())
            k->setFocus(Qt::OtherFocusReason);
        k->selectAll();
    };
    if (noKutusu_->hasFocus())
        don();
    else
        QTimer::singleShot(0, noKutusu_, don);
}

void Frm_Ogr_Giris::okulNoEnter()
{
    qint64 no = 0, okulNo = 0;
    if (NumaraKutusuOku(noKutusu_->text(), no) && NumaraKutusuOku(okulNoKutusu_->text(), okulNo)) gosterNo(no);
}

void Frm_Ogr_Giris::tarihDuzelt(QLineEdit* kutu)
{
    const QString yeni = TarihGirisiDuzelt(kutu->text());
    if (yeni != kutu->text()) {
        // Rewriting what the user typed is part of that edit.
        kutu->setText(yeni);
        degisiklikYapildi();
    }
}

void Frm_Ogr_Giris::ayrilmaTarihiDenetle()
{
    auto* t = findChild<forms::DateBox*>(QStringLiteral("txtAyrilmaTarihi"));
    if (t->isBlank() || core::TarihKontrol(t->vbText())) return;
    sys::msgBox(QStringLiteral("Geçerli bir tarih giriniz."), sys::vbOKOnly | sys::vbCritical, QStringLiteral("Dikkat!"),
                this);
    t->setVbText(forms::DateBox::emptyDate());
}

bool Frm_Ogr_Giris::kaydet()
{
    if (!core::DegisiklikYetkisiVarmi(dugum_, this)) return false;
    KaydaAl(this, kayit_);
    // A refusal puts the focus on the box it concerns, on its tab, so that
    // the user types the correction there at once.
    const auto kutuyaDon = [this](const QString& ad) {
        if (!ad.isEmpty())
            forms::kutuyaGit(findChild<QWidget*>(ad));
    };
    QString reddedilen;
    const QString hata = KayitKomutuDenetle(kayit_, arsivModu(), &reddedilen);
    if (!hata.isEmpty()) {
        sys::msgBox(hata, sys::vbOKOnly);
        kutuyaDon(reddedilen);
        return false;
    }
    // The save lets the student last shown keep his own number. A picker used
    // since (its student not shown, the leave question cancelled) has taken
    // another number as the picked one, while the form still holds this
    // student: without this his edits would be refused as a taken number.
    if (const qint64 gecerli = gecerliOgrenci(); gecerli > 0)
        core::oturum().SecilenKonaklikNo = static_cast<qint32>(gecerli);
    // A save that did not run to its end (its error box shown) wrote nothing.
    OgrenciKayitSonucu sonuc{core::KayitBildirimi::Kaydedilmedi({}), {}};
    core::KomutCalistir(QStringLiteral("Kayıt"), [&] {
        forms::Hourglass kum;
        sonuc = OgrenciKaydet(kayit_, common::SoruKutusu(this));
    });
    // The form's boxes carry its own title.
    if (sonuc.bildirim.baslik.isEmpty()) sonuc.bildirim.baslik = windowTitle();
    if (!sonuc.bildirim.kaydedildi) {
        common::Bildir(sonuc.bildirim, this);
        // A number another student holds: the caret back on the number box.
        kutuyaDon(sonuc.bildirim.tur == core::KayitTuru::Eklenmis ? QStringLiteral("txtKonaklik_No") : sonuc.kutu);
        return false;
    }
    qint64 no = 0;
    NumaraKutusuOku(noKutusu_->text(), no);
    // The form shows what is stored now: what the save completed (default
    // home-leave days), and what another copy stored meanwhile, also in
    // fields this save did not write. A picture that could not be written
    // stays on show, still to be saved.
    if (!kayit_.fotografYeni) {
        QString hata;
        oku(no, hata);
        if (!hata.isEmpty()) sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, windowTitle(), this);
    }
    kayittanYenile();
    const qint64 onceki = durum_.yukluNo();
    durum_.kaydedildi(no);
    bakilanMetin_ = noKutusu_->text();
    isaretiGoster();
    common::Bildir(sonuc.bildirim, this);
    if (onceki != no) emit ogrenciDegisti(no);
    return true;
}

bool Frm_Ogr_Giris::previewKey(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier) {
        dugme(QStringLiteral("Cmd_F10"))->click();
        return true;
    }
    return forms::Dialog::previewKey(e);
}

bool Frm_Ogr_Giris::alanOlayi(QObject* nesne, QEvent* olay)
{
    const bool enter = olay->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Enter);
    if (nesne == noKutusu_) {
        if (enter) {
            // The number is looked up, then Enter moves on as in every box
            // (unless the user stayed with an edited record).
            if (numaraBak())
                forms::tusIleIlerle(noKutusu_, Qt::Key_Return);
            return true;
        }
        if (olay->type() == QEvent::KeyPress) {
            // The first key that changes the number leaves the record: a
            // changed one is offered for saving first.
            auto* k = static_cast<QKeyEvent*>(olay);
            const bool yazar = !k->text().isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete;
            noSoruldu_ = false;
            if (yazar && k->key() != Qt::Key_Escape && k->key() != Qt::Key_Tab && durum_.degisti()) {
                if (!birakmaSor()) return true;
                noSoruldu_ = true;
            }
        }
        // The box loses the focus to another control of the form: a window
        // that closes, or another window taking the focus, is not that.
        if (olay->type() == QEvent::FocusOut && noKutusu_->text() != bakilanMetin_ && isVisible()
            && static_cast<QFocusEvent*>(olay)->reason() != Qt::ActiveWindowFocusReason
            && static_cast<QFocusEvent*>(olay)->reason() != Qt::PopupFocusReason)
            numaraBak();
    } else if (nesne == okulNoKutusu_) {
        if (enter) {
            // A boarding number not looked up yet is looked up here. The one
            // on show (a student, or a new one being typed in) is not looked
            // up again: that would ask about the edits in the middle of
            // typing and put the stored school number over the typed one.
            qint64 a = 0, b = 0;
            if (noKutusu_->text() != bakilanMetin_ && NumaraKutusuOku(noKutusu_->text(), a)
                && NumaraKutusuOku(okulNoKutusu_->text(), b)) {
                okulNoEnter();
                return true;
            }
            forms::tusIleIlerle(okulNoKutusu_, Qt::Key_Return);
            return true;
        }
    } else if (sstab_ && nesne == sstab_->tabBar() && olay->type() == QEvent::KeyPress && sstab_->currentIndex() == 8) {
        // The items page holds nothing to type into: a key on its tab goes
        // on to the remarks.
        auto* k = static_cast<QKeyEvent*>(olay);
        forms::tusIleIlerle(sstab_->tabBar(), k->key(), k->modifiers());
        sstab_->setCurrentIndex(9);
        return true;
    } else if (nesne == sstab_ && (olay->type() == QEvent::Resize || olay->type() == QEvent::Move)) {
        // The panels lie in the window's content (which scrolls on a small screen).
        for (const char* ad : {"fraArsivle", "Frame14", "Frame_Aktar", "frmWebCam"})
            if (QFrame* p = panel(QString::fromLatin1(ad)))
                p->setGeometry(sstab_->geometry().translated(sstab_->parentWidget()->mapTo(p->parentWidget(), QPoint())));
    } else if (qobject_cast<forms::DateBox*>(nesne)) {
        if (olay->type() == QEvent::FocusOut) ayrilmaTarihiDenetle();
    } else if (auto* e = qobject_cast<QLineEdit*>(nesne)) {
        if (enter || olay->type() == QEvent::FocusOut) {
            if (e->property("nufusKutusu").toBool()) {
                tarihDuzelt(kutu(QStringLiteral("txtNufus(4)")));
                tarihDuzelt(kutu(QStringLiteral("txtNufus(15)")));
            } else if (e->property("tarihKutusu").toBool()) {
                tarihDuzelt(e);
            }
        }
    }
    return false;
}

namespace {

bool odakAlir(const QWidget* w) { return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus); }

bool yazilanKutu(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget());
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)
           || qobject_cast<const QPlainTextEdit*>(w);
}

}  // namespace

bool Frm_Ogr_Giris::enterFotografaGider(QObject* nesne, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress || !nesne->isWidgetType())
        return false;
    auto* k = static_cast<QKeyEvent*>(olay);
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto* kutu = static_cast<QWidget*>(nesne);
    QWidget* sonraki = kutu->nextInFocusChain();
    while (sonraki && sonraki != kutu && sonraki != this && !odakAlir(sonraki))
        sonraki = sonraki->nextInFocusChain();
    if (!sonraki || !foto_->isAncestorOf(sonraki))
        return false;
    // Queued, as every move by Enter: the box has finished its key first.
    QTimer::singleShot(0, this, [this] {
        QWidget* sayfa = sstab_->currentWidget();
        if (!sayfa)
            return;
        for (QWidget* w = sayfa->nextInFocusChain(); w && w != sayfa; w = w->nextInFocusChain())
            if (sayfa->isAncestorOf(w) && yazilanKutu(w) && odakAlir(w)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
    });
    return true;
}

void Frm_Ogr_Giris::done(int result)
{
    forms::Dialog::done(result);
    if (!isVisible()) common::ogrenciSecici().OgrFihrist = false;
}

}  // namespace students
