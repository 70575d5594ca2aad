#include "duty/ui/Frm_Nobet_zamanlari_girisi.h"

#include "common/KayitKutulari.h"
#include "common/Yetki.h"
#include "core/Hata.h"
#include "core/VeriDosyalari.h"
#include "duty/ui/OdakRengi.h"
#include "duty/ui/frm_gorevyerleri_tanimlama.h"
#include "platform/forms/Controls.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "rooms/OdaTablosu.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace duty {

namespace {

const QString kBosMesaji = QStringLiteral("Nöbet yeri ve numarasını boş geçemezsiniz!  ");

db::Database yilDosyasi() { return core::YilVeritabaniAc(QString()); }

}  // namespace

Frm_Nobet_zamanlari_girisi::Frm_Nobet_zamanlari_girisi(QWidget* sahip) : forms::Dialog(sahip)
{
    setWindowTitle(QStringLiteral("Nöbet Yerleri Tanımlama"));
    setClientSizeTwips(8400, 7440);
    setCentring(Centring::OverMainWindow);

    auto* frm_nobet_zamanlari = new QFrame(this);
    frm_nobet_zamanlari->setFrameShape(QFrame::StyledPanel);
    placeTwips(frm_nobet_zamanlari, 120, 60, 8160, 6180);
    const char* etiketler[] = {" Nöbet No", " Nöbet Zamanı", " Nöbet Yeri"};
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLabel(QString::fromUtf8(etiketler[i]), frm_nobet_zamanlari);
        e->setAutoFillBackground(true);
        e->setStyleSheet(QStringLiteral("background-color: #FFE0C0;"));
        placeTwips(e, 120, 120 + i * 420, 1560, 330);
    }
    txt[0] = new QLineEdit(frm_nobet_zamanlari);
    txt[0]->setMaxLength(3);
    // Slot numbers are whole numbers: digits only.
    txt[0]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), txt[0]));
    // The time box cuts nothing: a time longer than the file's column holds
    // is refused on saving, named, with the box holding all of it.
    txt[1] = new QLineEdit(frm_nobet_zamanlari);
    core::KomutCalistir(QStringLiteral("Form:Load"), [this] {
        const db::Database v = yilDosyasi();
        zamanGenisligi_ = NobetZamaniGenisligi(v);
    });
    cmb_gorevyeri = new QComboBox(frm_nobet_zamanlari);
    placeTwips(txt[0], 1740, 120, 1200, 330);
    placeTwips(txt[1], 1740, 540, 1800, 330);
    placeTwips(cmb_gorevyeri, 1740, 960, 4200, 330);
    SpreaD1 = new grid::GridView(frm_nobet_zamanlari);
    placeTwips(SpreaD1, 120, 1440, 7920, 4620);
    grid::Grid& g = izgara();
    g.setMaxCols(4);
    const char* basliklar[] = {"Nöbet No", "Nöbet Zamanı", "nb_yeri_no", "Nöbet Yeri"};
    const double genislikler[] = {13.4, 20.5, 0, 37.1};
    for (int c = 1; c <= 4; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislikler[c - 1]);
    }
    g.setColHidden(3, true);
    g.setLocked(-1, -1, true);
    g.setOperationMode(grid::OperationMode::Row);

    auto* Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    placeTwips(Frame1, 120, 6300, 8160, 1020);
    cmd_kaydet = new QPushButton(QStringLiteral("K&ayıt"), Frame1);
    cmd_sil = new QPushButton(QStringLiteral("&Sil"), Frame1);
    cmd_yeniyer = new QPushButton(QStringLiteral("&Nöbet Yeri Tanımla"), Frame1);
    cmd_cikis = new QPushButton(QStringLiteral("Çı&kış"), Frame1);
    int i = 0;
    for (QPushButton* d : {cmd_kaydet, cmd_sil, cmd_yeniyer, cmd_cikis}) placeTwips(d, 120 + 2010 * i++, 150, 1890, 720);

    for (QLineEdit* e : txt) OdakRengiKur(e);
    txt[0]->installEventFilter(this);
    cmb_gorevyeri->installEventFilter(this);
    connect(txt[0], &QLineEdit::textChanged, this, [this] {
        if (yukleniyor_) return;
        Temizlik();
        degisti_ = true;
    });
    connect(txt[1], &QLineEdit::textChanged, this, [this] {
        if (!yukleniyor_) degisti_ = true;
    });
    // Picking another place is an edit too: it is not lost unasked.
    connect(cmb_gorevyeri, &QComboBox::activated, this, [this] { degisti_ = true; });
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row >= 1) SatirYukle(e->row);
    });
    connect(cmd_kaydet, &QPushButton::clicked, this, &Frm_Nobet_zamanlari_girisi::Kayit);
    connect(cmd_sil, &QPushButton::clicked, this, &Frm_Nobet_zamanlari_girisi::Sil);
    connect(cmd_yeniyer, &QPushButton::clicked, this, &Frm_Nobet_zamanlari_girisi::NobetYeriTanimla);
    connect(cmd_cikis, &QPushButton::clicked, this, &Frm_Nobet_zamanlari_girisi::reject);
    setKeyPreview(true);
    setEscapeCloses(true);

    SprDoldur();
    SpreaD1Doldur();
}

Frm_Nobet_zamanlari_girisi::~Frm_Nobet_zamanlari_girisi() = default;

grid::Grid& Frm_Nobet_zamanlari_girisi::izgara() const { return *SpreaD1->grid(); }

void Frm_Nobet_zamanlari_girisi::SprDoldur()
{
    core::KomutCalistir(QStringLiteral("SprDoldur"), [this] {
        db::Database v = yilDosyasi();
        liste_ = NobetYerleri::Oku(v, &yuklenen_);
    });
    QSignalBlocker b(cmb_gorevyeri);
    cmb_gorevyeri->clear();
    // Each place keeps its number: two places may bear one name.
    for (const GorevYeri& y : liste_.yerler) cmb_gorevyeri->addItem(y.adi, y.no);
    cmb_gorevyeri->setCurrentIndex(-1);
    if (!liste_.yerler.empty()) degisti_ = false;
}

void Frm_Nobet_zamanlari_girisi::SpreaD1Doldur()
{
    // The slots were read with the places (SprDoldur); this shows them.
    grid::Grid& g = izgara();
    g.setMaxRows(0);
    g.setMaxRows(int(liste_.zamanlar.size()));
    int r = 0;
    for (const NobetZamani& z : liste_.zamanlar) {
        ++r;
        g.setText(r, 1, QString::number(z.no));
        g.setText(r, 2, z.zamani);
        g.setText(r, 3, z.yeriNo);
        g.setText(r, 4, z.yerAdi);
    }
    degisti_ = false;
}

void Frm_Nobet_zamanlari_girisi::Temizlik()
{
    const bool once = yukleniyor_;
    yukleniyor_ = true;
    txt[1]->clear();
    cmb_gorevyeri->setCurrentIndex(-1);
    yukleniyor_ = once;
}

void Frm_Nobet_zamanlari_girisi::kutulariBosalt()
{
    yukleniyor_ = true;
    txt[0]->clear();
    yukleniyor_ = false;
    Temizlik();
}

void Frm_Nobet_zamanlari_girisi::SatirYukle(int satir)
{
    grid::Grid& g = izgara();
    if (satir < 1 || satir > g.maxRows()) return;
    yukleniyor_ = true;
    txt[0]->setText(g.text(satir, 1));
    txt[1]->setText(g.text(satir, 2));
    // An empty or unknown place leaves the place list without a choice.
    bool sayi = false;
    const qint64 yer = core::SayiOku(g.text(satir, 3).trimmed(), &sayi);
    cmb_gorevyeri->setCurrentIndex(sayi ? cmb_gorevyeri->findData(yer) : -1);
    yukleniyor_ = false;
    degisti_ = false;
}

void Frm_Nobet_zamanlari_girisi::SpreaddenGetir()
{
    // Numbers compare as typed: "05" does not find slot 5.
    const QString aranan = txt[0]->text().trimmed();
    if (aranan.isEmpty()) return;
    grid::Grid& g = izgara();
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, 1).trimmed() == aranan) {
            SatirYukle(r);
            return;
        }
}

bool Frm_Nobet_zamanlari_girisi::kaydet()
{
    const std::optional<qint64> no = NumaraOku(txt[0]->text(), kEnBuyukNobetNo);
    const qint64 yer = cmb_gorevyeri->currentIndex() < 0 ? 0 : cmb_gorevyeri->currentData().toLongLong();
    if (!no || cmb_gorevyeri->currentIndex() < 0 || yer == 0) {
        sys::msgBox(kBosMesaji, sys::vbCritical);
        reddedilenKutuya(no ? static_cast<QWidget*>(cmb_gorevyeri) : txt[0]);
        return false;
    }
    if (const QString uzun = NobetZamaniUzunlukHatasi(txt[1]->text(), zamanGenisligi_); !uzun.isEmpty()) {
        sys::msgBox(uzun, sys::vbExclamation);
        reddedilenKutuya(txt[1]);
        return false;
    }
    core::KayitBildirimi s;
    if (!common::KayitCalistir(QStringLiteral("kaydet"), QFileInfo(core::YilDbYolu()).fileName(), [&] {
            db::Database v = yilDosyasi();
            s = NobetZamaniKaydet(v, *no, txt[1]->text(), yer, &yuklenen_, common::SoruKutusu(this));
        }, this)) {
        reddedilenKutuya(txt[0]);
        return false;
    }
    if (!common::Bildir(s)) {
        // The slot left or came while the clerk typed: the list shows the
        // slots as stored now, the boxes keep what he typed, still marked.
        listeyiYenile();
        reddedilenKutuya(cmb_gorevyeri->currentIndex() < 0 ? static_cast<QWidget*>(cmb_gorevyeri) : txt[0]);
        return false;
    }
    degisti_ = false;
    return true;
}

void Frm_Nobet_zamanlari_girisi::listeyiYenile()
{
    const QVariant yer = cmb_gorevyeri->currentData();
    const bool secili = cmb_gorevyeri->currentIndex() >= 0;
    const bool once = degisti_;
    SprDoldur();
    SpreaD1Doldur();
    // A place still offered stays chosen; one gone leaves the list unchosen.
    if (secili) {
        QSignalBlocker b(cmb_gorevyeri);
        cmb_gorevyeri->setCurrentIndex(cmb_gorevyeri->findData(yer));
    }
    degisti_ = once;
}

void Frm_Nobet_zamanlari_girisi::reddedilenKutuya(QWidget* kutu)
{
    kutu->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(kutu))
        e->selectAll();
}

bool Frm_Nobet_zamanlari_girisi::Kayit()
{
    if (core::SayiOku(txt[0]->text()) == 0) return false;
    if (!common::DegisiklikYetkisiVarmi(kDugum.toString(), this)) return false;
    // A refused entry stays in the boxes, still marked changed.
    if (!kaydet()) return false;
    kutulariBosalt();
    SprDoldur();
    SpreaD1Doldur();
    txt[0]->setFocus();
    degisti_ = false;
    return true;
}

bool Frm_Nobet_zamanlari_girisi::Sil()
{
    const qint64 no = core::SayiOku(txt[0]->text());
    if (no == 0) return false;
    if (!common::DegisiklikYetkisiVarmi(kDugum.toString(), this)) return false;
    bool silindi = false;
    if (sys::msgBox(QStringLiteral("Silmek istediğinizden emin misiniz ?"),
                    sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, QStringLiteral("Dikkat")) == sys::vbYes) {
        core::KayitBildirimi s = core::KayitBildirimi::Kaydedilmedi({});
        common::KayitCalistir(QStringLiteral("Sil"), QFileInfo(core::YilDbYolu()).fileName(), [&] {
            db::Database v = yilDosyasi();
            s = NobetZamaniSil(v, no, &yuklenen_, common::SoruKutusu(this));
        }, this);
        // In the deletion's own box, as its question.
        if (s.baslik.isEmpty())
            s.baslik = QStringLiteral("Dikkat");
        silindi = common::Bildir(s);
        if (!silindi) {
            // Refused (in use, kept on "Hayır", busy): the list and the
            // boxes show the slot as stored now, the keyboard on its number.
            yukleniyor_ = true;
            txt[0]->setText(QString::number(no));
            yukleniyor_ = false;
            Temizlik();
            SprDoldur();
            SpreaD1Doldur();
            SpreaddenGetir();
            degisti_ = false;
            reddedilenKutuya(txt[0]);
            return false;
        }
    }
    kutulariBosalt();
    SprDoldur();
    SpreaD1Doldur();
    txt[0]->setFocus();
    degisti_ = false;
    return silindi;
}

void Frm_Nobet_zamanlari_girisi::NobetYeriTanimla()
{
    {
        frm_gorevyerleri_tanimlama yerler(this);
        yerler.exec();
    }
    // Back from the places: new and changed places are offered; a place
    // chosen before is no longer chosen, the typed number and time stay.
    const bool once = degisti_;
    SprDoldur();
    SpreaD1Doldur();
    degisti_ = once;
}

bool Frm_Nobet_zamanlari_girisi::saveChanges()
{
    if (core::SayiOku(txt[0]->text()) == 0) {
        sys::msgBox(kBosMesaji, sys::vbCritical);
        return false;
    }
    return common::DegisiklikYetkisiVarmi(kDugum.toString(), this) && kaydet();
}

forms::SaveQuestion Frm_Nobet_zamanlari_girisi::saveQuestion() const
{
    return {QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"), QStringLiteral("Nöbet Yerleri Tanımlama"),
            sys::vbInformation};
}

void Frm_Nobet_zamanlari_girisi::done(int sonuc)
{
    // No open list outlives the screen: it would keep the activation from
    // the main window.
    cmb_gorevyeri->hidePopup();
    kapaniyor_ = true;
    forms::Dialog::done(sonuc);
    // The roster entry rebuilds its slot list when it is active again.
    NobetYenileDurumunuAyarla(2);
}

bool Frm_Nobet_zamanlari_girisi::previewKey(QKeyEvent* event)
{
    const int tus = event->key();
    QWidget* odak = focusWidget();
    if ((odak == txt[0] || odak == txt[1] || odak == cmb_gorevyeri) &&
        (tus == Qt::Key_Return || tus == Qt::Key_Enter || ((tus == Qt::Key_Down || tus == Qt::Key_Up) &&
                                                          odak != cmb_gorevyeri)))
        return forms::tusIleIlerle(odak, tus, event->modifiers());
    return false;
}

bool Frm_Nobet_zamanlari_girisi::eventFilter(QObject* nesne, QEvent* olay)
{
    // Leaving the number box loads that slot; a message box taking the
    // focus is not a leaving.
    if (nesne == txt[0] && olay->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(olay)->reason() != Qt::ActiveWindowFocusReason)
        SpreaddenGetir();
    // The place list drops open when the clerk enters it, not when the
    // window gets the activation back (a question box closing over it, the
    // screen closing through its question): a list opened then would hold
    // the keyboard after the screen is gone.
    if (nesne == cmb_gorevyeri && olay->type() == QEvent::FocusIn && cmb_gorevyeri->isVisible() && !kapaniyor_) {
        const Qt::FocusReason neden = static_cast<QFocusEvent*>(olay)->reason();
        if (neden != Qt::PopupFocusReason && neden != Qt::ActiveWindowFocusReason)
            forms::listeyiAc(cmb_gorevyeri);
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace duty
