#pragma once
// Approval (signature) blocks: the selection rule and the packing that both
// approval dialogs apply, and the state of the two dialogs.
//
// Each dialog keeps its block texts (three lines per block), its selection
// flags and the number n of blocks the calling document prints. The result
// reaches the report layouts through the sign-in state: OnaySecili (which
// blocks), OnayBloklari (the selected blocks packed into slots 1.., three
// lines of exactly 30 characters each) and OnayOrtala.
//
// The choice and the texts always reach the print; they are stored in the
// INI files only when the user holds the write right of `dugum`, the menu
// node of the screen that uses the dialog (no node: nothing is stored).
//
//   auto& onay = common::besOnay();          // documents sharing KONAKLIK.INI
//   onay.dugum = dugum_;
//   onay.wonaysayisi = 2;
//   onay.Sabit_Onaylari_Oku();               // fills the shared values
//
//   auto& liste = common::altiOnay();        // lists with their own blocks
//   liste.dugum = dugum_;
//   liste.txtIniBolum = "EVCI IZIN";
//   liste.wonaysayisi = 2;
//   liste.Sabit_Onaylari_Oku();
//
// The dialogs Frm_OnaySecimi / Frm_OnaySecimi2 show and edit the same state.

#include <QString>
#include <array>

namespace common {

constexpr int kOnaySatirUzunlugu = 30;

// Flags of blocks 1..6 (index 0 unused).
using OnayBayraklari = std::array<bool, 7>;

// A line as a layout prints it: trimmed, then blank-filled or cut to 30.
QString OnaySatiri(const QString& metin);

// The selection rule after block b was clicked or examined: when more than n
// blocks are selected, the lowest-numbered selected block other than b is
// dropped (one per pass). Returns the dropped block, 0 when none.
int SecimKurali(OnayBayraklari& secili, int n, int b);
// The rule once for each selected block in block order, each flag tested
// afresh (blocks 1..blokSayisi).
void SecimKuraliniUygula(OnayBayraklari& secili, int n, int blokSayisi);

// Blanks slots 1..blokSayisi of OnayBloklari and packs the selected blocks
// (lines = box texts, box 3 × (b − 1) + (l − 1)) into consecutive slots.
void OnaylariPaketle(const OnayBayraklari& secili, const QString* kutular, int blokSayisi);

// The five-block dialog: one set of texts for the installation (KONAKLIK.INI,
// section ONAY_METIN, every text stored behind a "#"), the selection stored
// per n (section ONAY, keys "b_ONAY_n").
class BesOnay {
public:
    QString dugum;        // menu node whose write right stores the choice
    int wonaysayisi = 1;
    OnayBayraklari secili{};
    std::array<QString, 15> kutular;
    bool ortala = false;  // "Yazdırırken Ortala"
    bool hazir = false;   // prepared and not yet closed

    static QString iniYolu();
    QString OnayAnahtarEki() const { return QStringLiteral("_") + QString::number(wonaysayisi); }
    bool saklanir() const;   // the write right of `dugum`

    // Preparing: texts from the file, the head's and deputy's defaults from
    // the current year's settings row, the flags from OnaySecili, the
    // centring box from OnayOrtala.
    void hazirla();
    // A box's text changed: stored at once as "#" + text (with the right).
    // A text the settings file cannot hold as typed is not taken: the answer
    // is then the message naming the box (empty when the text was taken).
    QString kutuDegisti(int kutu, const QString& metin);
    // A click on a block's frame.
    void tikla(int blok);
    // Loads the stored choice for n, packs the shared values (OnayOrtala
    // becomes true) and closes.
    void Sabit_Onaylari_Oku();
    // Saving on every close: pack, OnayOrtala, and with the right store the
    // five selection keys. False (and a message) when the file could not be
    // written.
    bool kaydet();
    // Closing: saves and marks the dialog closed.
    bool kapat();
};

// The six-block dialog: six blocks and their selection per calling list, in
// KONAKLIKONAY.INI, section <txtIniBolum>ONAY.
class AltiOnay {
public:
    QString dugum;        // menu node whose write right stores the choice
    QString txtIniBolum;
    int wonaysayisi = 3;
    OnayBayraklari secili{};
    std::array<QString, 18> kutular;

    static QString iniYolu();
    QString bolum() const { return txtIniBolum + QStringLiteral("ONAY"); }
    bool saklanir() const;   // the write right of `dugum`

    // Preparing for the list named by txtIniBolum: lines from its section
    // (trimmed), the flags from OnaySecili, and when a block's lines are all
    // empty the defaults of blocks 1 and 2 from the current year's settings.
    void hazirla();
    // A box's text changed: taken for the saving on close unless the
    // settings file cannot hold it as typed (it would come back with "?" in
    // place of the letters); the answer is then the message naming the box.
    QString kutuDegisti(int kutu, const QString& metin);
    void tikla(int blok);
    // Loads the list's stored choice (blocks 1..6), prepares, packs and saves.
    void Sabit_Onaylari_Oku();
    // Saving on every close: pack, and with the right store flags and lines
    // as they stand (an emptied line is stored empty). False when the file
    // could not be written.
    bool kaydet();
};

// The one state of each dialog for the run of the program.
BesOnay& besOnay();
AltiOnay& altiOnay();

// Names of the head and the deputy head in the settings row of a year
// ({"", ""} when the year has no row or the file cannot be read); `varmi`
// tells whether a row was found.
struct YoneticiAdlari {
    bool varmi = false;
    QString mudur;
    QString mudurYardimcisi;
};
YoneticiAdlari YoneticileriOku(const QString& ogretimYili);

}  // namespace common
