/*
 * Builds and runs the form that finds, edits, saves and deletes one staff record, with the list of
 * that person's duties beside it. A look-up first empties the form, then reads the record along
 * with snapshots of its stored values and duties, and goster copies it into the boxes. Saving and
 * deleting hand those snapshots back to the store functions, so a new way of filling the form must
 * refresh them too. yukluNo_ says whose record is shown and duzenlendi_ whether the user has
 * edited the boxes; the number checks rest on both. Each database step opens its own connection.
 */
#include "duty/ui/Frm_Gorevli_Bilgi_Grs.h"

#include "common/KayitKutulari.h"
#include "core/Hata.h"
#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "duty/NobetYerleri.h"
#include "duty/ui/Frm_Gorevli_Goster.h"
#include "platform/forms/Controls.h"
#include "platform/forms/KeyFilters.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace duty {

namespace {

const QString kSayiGirinizMetni = QStringLiteral("Görevli Numarasını Sayı Giriniz...");
const QString kSilmeSorusu = QStringLiteral("Görevliyi silmek istediğinize emin misiniz?");

// One box of the form: indis is its position in txtGorevli_Bilgisi, uzunluk the most characters it
// accepts.
struct Kutu {
    int indis;
    const char16_t* etiket;  // nullptr: the line under the one above (address)
    int uzunluk;
};
// Boxes in focus order; the place list sits between boxes 3 and 5.
const Kutu kKutular[] = {
    {0, u" Görevli Numarası", kSicilNoUzunlugu}, {1, u" Görevli Adi", 30},   {2, u" Görevli Soyadi", 30},
    {3, u" Görevli Görevi", 50},                  {5, u" Görevli Ev Adresi", 30}, {6, nullptr, 30},
    {7, nullptr, 30},                             {8, u" Görevli İl", 30},    {9, u" Görevli İlçe", 30},
    {10, u" Görevli Ev Telefon No", 15},          {11, u" Görevli Cep Telefon No", 15},
    {12, u" Görevli EMail Adresi", 40},
};

}  // namespace

Frm_Gorevli_Bilgi_Grs::Frm_Gorevli_Bilgi_Grs(const QString& dugum, QWidget* sahip)
    : forms::Dialog(sahip), dugum_(dugum)
{
    setObjectName(QStringLiteral("Frm_Gorevli_Bilgi_Grs"));
    setWindowTitle(QStringLiteral("Görevli Bilgi Girişi"));
    setCentring(Centring::OverMainWindow);
    setKeyPreview(true);
    // A box being edited shows it by its colour.
    setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(255,192,192); }"));

    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ana->addLayout(ust, 1);

    auto* Frame1 = new QGroupBox(QStringLiteral("Görevli Bilgileri"), this);
    auto* sol = new QVBoxLayout(Frame1);
    auto* alanlar = new QGridLayout;
    sol->addLayout(alanlar);
    // All thirteen boxes are made hidden, and the table loop below shows the ones it lays out. Box
    // 4 is not in the table, so it stays hidden and only carries the place number for the save.
    for (QLineEdit*& k : txtGorevli_Bilgisi) {
        k = new QLineEdit(Frame1);
        k->hide();
    }
    for (int i = 0; i < 13; ++i)
        txtGorevli_Bilgisi[i]->setObjectName(QStringLiteral("txtGorevli_Bilgisi_%1").arg(i));
    Cmb_Gorev_Yeri = new QComboBox(Frame1);
    Cmb_Gorev_Yeri->setObjectName(QStringLiteral("Cmb_Gorev_Yeri"));
    Cmb_Gorev_Yeri->setEditable(false);
    Cmd_Goster = new QPushButton(QStringLiteral("Görevli &Göster (F10)"), Frame1);

    // satir is the layout row and sira the focus order. Boxes 0 to 3 take rows 0 to 3; on reaching
    // box 5 the place list is put in row 4 first, and box 5 then lands in row 5.
    int satir = 0;
    QList<QWidget*> sira;
    for (const Kutu& k : kKutular) {
        if (k.indis == 5) {
            alanlar->addWidget(new QLabel(QStringLiteral(" Görevlinin Görev Yeri"), Frame1), satir, 0);
            alanlar->addWidget(Cmb_Gorev_Yeri, satir, 1);
            sira << Cmb_Gorev_Yeri;
            ++satir;
        }
        QLineEdit* e = txtGorevli_Bilgisi[k.indis];
        // The limit holds for text set by goster too, not just for typing.
        e->setMaxLength(k.uzunluk);
        e->show();
        if (k.etiket)
            alanlar->addWidget(new QLabel(QString::fromUtf16(k.etiket), Frame1), satir, 0);
        if (k.indis == 0) {
            auto* numara = new QHBoxLayout;
            numara->addWidget(e);
            numara->addWidget(Cmd_Goster);
            numara->addStretch();
            e->setMaximumWidth(110);
            alanlar->addLayout(numara, satir, 1);
        } else {
            alanlar->addWidget(e, satir, 1);
        }
        sira << e;
        ++satir;
    }
    alanlar->setColumnMinimumWidth(1, 330);
    auto* gezinti = new QHBoxLayout;
    Cmd_Baslangic = new QPushButton(QStringLiteral("Başlangıç"), Frame1);
    Cmd_Onceki = new QPushButton(QStringLiteral("Önceki "), Frame1);
    Cmd_Sonraki = new QPushButton(QStringLiteral("Sonraki"), Frame1);
    Cmd_Bitis = new QPushButton(QStringLiteral("Bitiş"), Frame1);
    for (QPushButton* d : {Cmd_Baslangic, Cmd_Onceki, Cmd_Sonraki, Cmd_Bitis})
        gezinti->addWidget(d);
    sol->addLayout(gezinti);
    sol->addStretch();
    ust->addWidget(Frame1);

    auto* Frame2 = new QGroupBox(QStringLiteral("Görevli Nöbet Bilgileri"), this);
    auto* sag = new QVBoxLayout(Frame2);
    Spr_Nobet_Goster = new grid::GridView(Frame2);
    Spr_Nobet_Goster->setObjectName(QStringLiteral("Spr_Nobet_Goster"));
    {
        grid::Grid& g = nobetListesi();
        g.setMaxCols(2);
        g.setMaxRows(0);
        g.setHeaderText(1, QStringLiteral("Görev Tarihi"));
        g.setHeaderText(2, QStringLiteral("Görev Yeri"));
        g.setColWidth(1, 10);
        g.setColWidth(2, 24);
        g.setKind(-1, 1, grid::CellKind::Date);
        g.setLocked(-1, -1, true);
        g.setOperationMode(grid::OperationMode::Row);
    }
    sag->addWidget(Spr_Nobet_Goster);
    ust->addWidget(Frame2, 1);

    auto* alt = new QHBoxLayout;
    alt->addStretch();
    Cmd_Delete = new QPushButton(QStringLiteral("&Sil"), this);
    KayitTus = new QPushButton(QStringLiteral("K&aydet"), this);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    for (QPushButton* d : {Cmd_Delete, KayitTus, Cmd_Cikis}) {
        d->setMinimumSize(80, 34);
        alt->addWidget(d);
    }
    ana->addLayout(alt);
    setEscapeButton(Cmd_Cikis);
    resize(860, 500);

    forms::installEnterNavigation(sira);
    // Tab and Enter follow the boxes as they stand, the place list between
    // the duty and the address included.
    for (int i = 1; i < sira.size(); ++i)
        setTabOrder(sira[i - 1], sira[i]);
    // The number box is typed over whole; the place list drops down as it is
    // entered (eventFilter: the key preview already sees every event).
    forms::selectAllOnFocus(txtGorevli_Bilgisi[0]);
    // textChanged also fires for text set from code, so degisti_ goes up during a show as well;
    // goster lowers it again once the boxes are filled.
    for (int i = 0; i < 13; ++i)
        connect(txtGorevli_Bilgisi[i], &QLineEdit::textChanged, this, [this, i] {
            degisti_ = true;
            // A new number never leaves the shown person's data on the screen.
            // A number typed for a person being entered belongs to him: what
            // was typed before it stays.
            if (i == 0 && !gosteriliyor_ && yukluNo_)
                GorevliAlanlariniTemizle();
        });
    // textEdited fires for the user's typing but not for setText, so showing a record does not
    // count as an edit. The loop starts at 1 because a number typed for a look-up is not an edit
    // either.
    for (int i = 1; i < 13; ++i)
        connect(txtGorevli_Bilgisi[i], &QLineEdit::textEdited, this, [this] { duzenlendi_ = true; });
    // activated comes from the user's own choice, while currentIndexChanged below also follows
    // changes made from code.
    connect(Cmb_Gorev_Yeri, &QComboBox::activated, this, [this] { duzenlendi_ = true; });
    // Copies the chosen place's number into hidden box 4, which is what the save reads. An index
    // of -1 writes nothing, so box 4 stays empty when the form is cleared.
    connect(Cmb_Gorev_Yeri, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            txtGorevli_Bilgisi[4]->setText(QString::number(Cmb_Gorev_Yeri->itemData(i).toLongLong()));
    });
    connect(Cmd_Goster, &QPushButton::clicked, this, &Frm_Gorevli_Bilgi_Grs::Cmd_Goster_Click);
    connect(Cmd_Baslangic, &QPushButton::clicked, this, [this] { GorevliBilgisiCagir(GorevliGezinti::Baslangic); });
    connect(Cmd_Onceki, &QPushButton::clicked, this, [this] { GorevliBilgisiCagir(GorevliGezinti::Onceki); });
    connect(Cmd_Sonraki, &QPushButton::clicked, this, [this] { GorevliBilgisiCagir(GorevliGezinti::Sonraki); });
    connect(Cmd_Bitis, &QPushButton::clicked, this, [this] { GorevliBilgisiCagir(GorevliGezinti::Bitis); });
    connect(KayitTus, &QPushButton::clicked, this, [this] { KayitTus_Click(); });
    connect(Cmd_Delete, &QPushButton::clicked, this, &Frm_Gorevli_Bilgi_Grs::Cmd_Delete_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, [this] { reject(); });
    // Row 0 is the header; clicks on the duty rows do nothing here.
    connect(&nobetListesi(), &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        if (e->row == 0)
            NobetListesiniSirala(e->col);
    });

    yerListesiniDoldur();
    degisti_ = false;
    // The screen opens on the number, the one box a save cannot do without.
    txtGorevli_Bilgisi[0]->setFocus();
}

grid::Grid& Frm_Gorevli_Bilgi_Grs::nobetListesi() const { return *Spr_Nobet_Goster->grid(); }

// The same question serves the closing of the window and both number checks.
forms::SaveQuestion Frm_Gorevli_Bilgi_Grs::saveQuestion() const
{
    return {QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"), QStringLiteral("Görevli Bilgi Girişi"),
            sys::vbInformation};
}

// Runs once, from the constructor. Places without a name are left out of the list.
void Frm_Gorevli_Bilgi_Grs::yerListesiniDoldur()
{
    core::KomutCalistir(QStringLiteral("Form Load"), [this] {
        db::Database yil = core::YilVeritabaniAc(QString());
        // Adding the first item to an empty combo box selects it. Unblocked, the handler would
        // write that place's number into box 4, and a new person would be saved with a place
        // nobody chose.
        const QSignalBlocker b(Cmb_Gorev_Yeri);
        Cmb_Gorev_Yeri->clear();
        // Each name carries its number, so a namesake is never taken for it.
        for (const GorevYeri& y : GorevYerleriOku(yil))
            if (!y.adi.isEmpty())
                Cmb_Gorev_Yeri->addItem(y.adi, y.no);
        // Undoes that automatic selection, so an empty form shows no place.
        Cmb_Gorev_Yeri->setCurrentIndex(-1);
    });
}

// Empties everything but the number box and forgets the person shown, snapshots included. The
// number stays because a look-up reads it right after this call. degisti_ is left to the callers.
void Frm_Gorevli_Bilgi_Grs::GorevliAlanlariniTemizle()
{
    for (int i = 1; i <= 12; ++i)
        txtGorevli_Bilgisi[i]->clear();
    Cmb_Gorev_Yeri->setCurrentIndex(-1);
    nobetListesi().setMaxRows(0);
    yukluNo_.reset();
    yuklenen_.temizle();
    nobetler_.temizle();
    duzenlendi_ = false;
}

// When nobody is found the form is empty except for the number and yukluNo_ is unset, so what is
// typed next counts as a new person.
bool Frm_Gorevli_Bilgi_Grs::GorevliBilgisiCagir(GorevliGezinti gezinti)
{
    // Has to come before the read: it clears yuklenen_ and nobetler_, which GorevliBul then fills.
    // The other way round, a save or delete would have no stored values to work from.
    GorevliAlanlariniTemizle();
    std::optional<GorevliKaydi> k;
    core::KomutCalistir(QStringLiteral("Görevli Bilgisi Çağırma"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        k = GorevliBul(yil, gezinti, txtGorevli_Bilgisi[0]->text(), &yuklenen_, &nobetler_);
    });
    if (!k)
        return false;
    goster(*k);
    return true;
}

// Expects a form just emptied and snapshots already read, and leaves those snapshots alone. The
// flags are lowered at the end because the setText calls raise degisti_ on the way.
void Frm_Gorevli_Bilgi_Grs::goster(const GorevliKaydi& k)
{
    // While this is set, the number box's handler does not empty the form under the record being
    // shown.
    gosteriliyor_ = true;
    txtGorevli_Bilgisi[0]->setText(QString::number(k.sicilNo));
    gosteriliyor_ = false;
    txtGorevli_Bilgisi[1]->setText(k.adi);
    txtGorevli_Bilgisi[2]->setText(k.soyadi);
    txtGorevli_Bilgisi[3]->setText(k.gorevi);
    txtGorevli_Bilgisi[4]->setText(QString::number(k.gorevYeri));
    // The address is kept as one text; it is split into three parts here, and KayitTus_Click joins
    // boxes 5 to 7 again.
    const QStringList adres = AdresBol(k.adres);
    for (int i = 0; i < 3; ++i)
        txtGorevli_Bilgisi[5 + i]->setText(adres[i]);
    txtGorevli_Bilgisi[8]->setText(k.il);
    txtGorevli_Bilgisi[9]->setText(k.ilce);
    txtGorevli_Bilgisi[10]->setText(k.evTel);
    txtGorevli_Bilgisi[11]->setText(k.cepTel);
    txtGorevli_Bilgisi[12]->setText(k.email);
    {
        // The stored place is selected without touching box 4 again.
        const QSignalBlocker b(Cmb_Gorev_Yeri);
        // A place missing from the list gives -1 and a blank selection, but box 4 still holds its
        // number, so saving without a new choice passes the same place back.
        Cmb_Gorev_Yeri->setCurrentIndex(Cmb_Gorev_Yeri->findData(k.gorevYeri));
    }
    nobetleriDoldur(k.sicilNo);
    degisti_ = false;
    duzenlendi_ = false;
    yukluNo_ = k.sicilNo;
}

// Fills the visible list only. The duties a delete works with are in nobetler_, read together with
// the person.
void Frm_Gorevli_Bilgi_Grs::nobetleriDoldur(qint64 sicilNo)
{
    grid::Grid& g = nobetListesi();
    QList<GorevliNobeti> liste;
    core::KomutCalistir(QStringLiteral("Görevli Bilgisi Çağırma"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        liste = GorevliNobetleri(yil, sicilNo);
    });
    g.beginUpdate();
    g.setMaxRows(int(liste.size()));
    // Grid rows count from 1 and the list from 0, so row 1 shows liste[0]. With no duties the loop
    // does not run and the grid has no rows.
    for (int r = 1; r <= liste.size(); ++r) {
        g.setText(r, 1, liste[r - 1].tarih.toString(QStringLiteral("dd.MM.yyyy")));
        g.setText(r, 2, liste[r - 1].yerAdi);
    }
    g.endUpdate();
}

// Reorders the rows on screen without reading them again. Column 1 sorts by date and, within one
// date, by place name; column 2 sorts by place alone.
void Frm_Gorevli_Bilgi_Grs::NobetListesiniSirala(int sutun)
{
    grid::Grid& g = nobetListesi();
    if (sutun < 1 || sutun > 2 || g.maxRows() < 1)
        return;
    QList<grid::SortKey> anahtarlar{grid::SortKey{sutun, 1}};
    if (sutun == 1)
        anahtarlar << grid::SortKey{2, 1, grid::Compare::Text};
    g.sort(grid::Block{1, 1, g.maxRows(), 2}, anahtarlar);
}

bool Frm_Gorevli_Bilgi_Grs::NumaraGirildi()
{
    // An empty box passes and goes on to the look-up. The test is whether the text can be read as
    // a number, not whether that number is zero.
    const QString t = txtGorevli_Bilgisi[0]->text().trimmed();
    if (!t.isEmpty() && !SicilNoOku(t)) {
        sys::msgBox(kSayiGirinizMetni, sys::vbOKOnly);
        numarayaDon();
        return false;
    }
    // The look-up shows the stored person over the boxes: edits typed there
    // are offered for saving first (Cancel stays with them).
    if (duzenlendi_) {
        // Tells a save from a "Hayır": both let the method go on, but only after "Hayır" is the
        // look-up still to be done.
        bool kaydedildi = false;
        if (!forms::offerToSave(this, true, saveQuestion(), [&] { return kaydedildi = KayitTus_Click(); }))
            return false;
        // An ordinary save has emptied the number box, and a look-up on an empty box would bring
        // the first person onto the cleared form.
        if (kaydedildi)
            return true;
    }
    GorevliBilgisiCagir(GorevliGezinti::Numara);
    return true;
}

// The whole number is selected so that the next digit replaces it.
void Frm_Gorevli_Bilgi_Grs::numarayaDon()
{
    forms::kutuyaGit(txtGorevli_Bilgisi[0]);
    txtGorevli_Bilgisi[0]->selectAll();
}

// Called before the key reaches the box, while the old number and its edits are still together and
// can be saved as one record.
bool Frm_Gorevli_Bilgi_Grs::numaraDegisecek()
{
    // A number typed over the shown person's edits would drop them: the
    // closing question first. Yes saves them (the screen is then empty for
    // the number), No drops them, Cancel keeps them and the number.
    if (!yukluNo_ || !duzenlendi_)
        return true;
    if (!forms::offerToSave(this, true, saveQuestion(), [this] { return KayitTus_Click(); }))
        return false;
    // Still set after "Hayır", or after a save that showed the person again; the form is then
    // emptied here. After an ordinary save it is already unset.
    if (yukluNo_)
        GorevliAlanlariniTemizle();
    return true;
}

void Frm_Gorevli_Bilgi_Grs::Cmd_Goster_Click()
{
    // The session gets the number in the box, or 0 when it cannot be read, before the picker
    // opens.
    core::oturum().SecilenOkulNo = int32_t(SicilNoOku(txtGorevli_Bilgisi[0]->text()).value_or(0));
    PickerSonucu(Frm_Gorevli_Goster::Sec(this));
}

// The pick is read by its own number, so the text in the number box plays no part; goster replaces
// it afterwards.
void Frm_Gorevli_Bilgi_Grs::PickerSonucu(std::optional<qint64> secilen)
{
    if (!secilen) {
        // Nothing picked: the box's number again (an empty box: the first).
        GorevliBilgisiCagir(GorevliGezinti::Numara);
        return;
    }
    GorevliAlanlariniTemizle();
    std::optional<GorevliKaydi> k;
    core::KomutCalistir(QStringLiteral("Görevli Bilgisi Çağırma"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        k = GorevliOku(yil, *secilen, &yuklenen_, &nobetler_);
    });
    // If the picked record is not found, the form stays empty and the number box keeps its old
    // text.
    if (k)
        goster(*k);
}

// Returns true only once the store has reported success, because the number checks go on to
// replace or empty the form on that answer. Every false return leaves the typed values in place.
bool Frm_Gorevli_Bilgi_Grs::KayitTus_Click()
{
    if (!core::DegisiklikYetkisiVarmi(dugum_, this))
        return false;
    const std::optional<qint64> no = SicilNoOku(txtGorevli_Bilgisi[0]->text());
    if (!no) {
        sys::msgBox(kNumaraHataliMetni.toString(), sys::vbOKOnly);
        numarayaDon();
        return false;
    }
    GorevliKaydi k;
    k.sicilNo = *no;
    k.adi = txtGorevli_Bilgisi[1]->text();
    k.soyadi = txtGorevli_Bilgisi[2]->text();
    k.gorevi = txtGorevli_Bilgisi[3]->text();
    // With no place chosen box 4 is empty, and the place is passed on as 0.
    k.gorevYeri = SicilNoOku(txtGorevli_Bilgisi[4]->text()).value_or(0);
    k.adres = AdresBirlestir(txtGorevli_Bilgisi[5]->text(), txtGorevli_Bilgisi[6]->text(), txtGorevli_Bilgisi[7]->text());
    k.il = txtGorevli_Bilgisi[8]->text();
    k.ilce = txtGorevli_Bilgisi[9]->text();
    k.evTel = txtGorevli_Bilgisi[10]->text();
    k.cepTel = txtGorevli_Bilgisi[11]->text();
    k.email = txtGorevli_Bilgisi[12]->text();
    std::optional<GorevliYazimSonucu> sonuc;
    // sonuc stays empty unless the write reaches a result, and the check below counts that as not
    // saved.
    const bool bitti = common::KayitCalistir(QStringLiteral("Kayıt"), QFileInfo(core::YilDbYolu()).fileName(), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        // yuklenen_ holds the row as it was read when the person was shown, or its emptied state
        // when a new person is being entered.
        sonuc = GorevliYaz(yil, k, &yuklenen_, common::SoruKutusu(this));
    }, this);
    if (!bitti || !sonuc)
        return false;   // what is typed stays, still to be saved
    if (!common::Bildir(sonuc->bildirim, this)) {
        // The store's own refusal is of the place; the plan's of the person.
        if (sonuc->bildirim.tur == core::KayitTuru::Reddedildi)
            forms::kutuyaGit(Cmb_Gorev_Yeri);
        else
            numarayaDon();
        return false;
    }
    if (sonuc->hayirIleKalan > 0) {
        // Values another copy stored were kept on "Hayır": the person is
        // shown as stored now, not an empty form.
        GorevliBilgisiCagir(GorevliGezinti::Numara);
        degisti_ = false;
        numarayaDon();
        return true;
    }
    // degisti_ is lowered after both clearing steps, since emptying the boxes raises it again.
    GorevliAlanlariniTemizle();
    gosteriliyor_ = true;
    txtGorevli_Bilgisi[0]->clear();
    gosteriliyor_ = false;
    degisti_ = false;
    txtGorevli_Bilgisi[0]->setFocus();
    return true;
}

// Works on the number in the box, whether or not that person has been looked up first.
void Frm_Gorevli_Bilgi_Grs::Cmd_Delete_Click()
{
    if (!core::DegisiklikYetkisiVarmi(dugum_, this))
        return;
    // An empty, unreadable or zero number becomes 0 and ends the delete without a message.
    const qint64 no = SicilNoOku(txtGorevli_Bilgisi[0]->text()).value_or(0);
    if (no == 0)
        return;
    if (sys::msgBox(kSilmeSorusu, sys::vbYesNo | sys::vbQuestion, QStringLiteral("Uyarı"), this) == sys::vbYes) {
        std::optional<GorevliSilmeSonucu> sonuc;
        const bool bitti = common::KayitCalistir(QStringLiteral("Delete Click"), QFileInfo(core::YilDbYolu()).fileName(), [&] {
            db::Database yil = core::YilVeritabaniAc(QString());
            // The snapshots go along only if they belong to the number being deleted. With nobody
            // shown yukluNo_ is empty, which equals no number, so both pointers are null.
            sonuc = GorevliSil(yil, no, yukluNo_ == no ? &yuklenen_ : nullptr, common::SoruKutusu(this),
                               yukluNo_ == no ? &nobetler_ : nullptr);
        }, this);
        if (!bitti || !sonuc)
            return;
        // A copy, so that a missing title can be filled in with the window's own.
        core::KayitBildirimi b = sonuc->bildirim;
        if (b.baslik.isEmpty())
            b.baslik = windowTitle();
        // With TekrarDegisti neither branch runs, and the screen stays as it was.
        if (common::Bildir(b, this)) {
            txtGorevli_Bilgisi[0]->clear();
            // Needed for a number typed but never looked up: yukluNo_ is then unset, and clearing
            // the number box does not empty the others.
            GorevliAlanlariniTemizle();
            txtGorevli_Bilgisi[0]->setFocus();
            degisti_ = false;
        } else if (b.tur != core::KayitTuru::TekrarDegisti) {
            // Kept as another copy stored him, with the duties another copy
            // gave him, or registered again: shown so, ready for a deletion
            // of what he has.
            GorevliBilgisiCagir(GorevliGezinti::Numara);
            degisti_ = false;
            numarayaDon();
        }
    }
    // Declining the delete keeps the edits on screen, and so their mark:
    // closing still asks about them.
}

// Returning true swallows the key. Only the number box gets special treatment; keys pressed
// elsewhere pass through.
bool Frm_Gorevli_Bilgi_Grs::previewKey(QKeyEvent* e)
{
    if (focusWidget() != txtGorevli_Bilgisi[0])
        return false;
    if (e->key() == Qt::Key_F10) {
        Cmd_Goster_Click();
        return true;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return !NumaraGirildi();   // then the navigation moves on, unless refused
    // Picks out keys that can change the number. Typing 7, Backspace or Ctrl+V count; the arrows
    // and Ctrl+C do not, as they leave the text alone.
    const bool yazar = (!e->text().isEmpty() && e->text().at(0).isPrint()
                        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete || e->matches(QKeySequence::Paste)
        || e->matches(QKeySequence::Cut);
    // On Cancel the key is swallowed, so the number still belongs to the edits on screen.
    if (yazar && !numaraDegisecek())
        return true;
    return false;
}

bool Frm_Gorevli_Bilgi_Grs::eventFilter(QObject* nesne, QEvent* olay)
{
    // Closing the drop-down gives the focus back with PopupFocusReason. Without that test the list
    // would open again as soon as it was closed.
    if (nesne == Cmb_Gorev_Yeri && olay->type() == QEvent::FocusIn && Cmb_Gorev_Yeri->isVisible() &&
        static_cast<QFocusEvent*>(olay)->reason() != Qt::PopupFocusReason)
        forms::listeyiAc(Cmb_Gorev_Yeri);
    return forms::Dialog::eventFilter(nesne, olay);
}

}  // namespace duty
