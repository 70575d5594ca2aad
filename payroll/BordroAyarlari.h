#pragma once
// Bordro.Ini in the program folder, section "Bordro": what a payroll carries
// from one month to the next (the stamp-duty rate, the signatories, the
// payroll month) and the rounding choices. The rounding choices are kept
// and edited, but no payroll computation applies them.

#include <QString>

namespace payroll {

inline const QString kBordroBolumu = QStringLiteral("Bordro");
// The rate the aid payrolls show when the file does not exist yet.
inline const QString kVarsayilanDamga = QStringLiteral("0.006");
// The rate box of the class payroll when emptied.
inline const QString kBosOranKalibi = QStringLiteral("_.___");

QString BordroIniYolu();

// ---- Aid payroll screens ---------------------------------------------------

struct BordroBilgileri {
    QString damga;     // the rate box's text
    QString mutemet;
    QString tahakkuk;
    QString ay;
};

// The boxes at opening: without the file the rate is "0.006" and the rest
// stays empty; with it, a missing key reads empty.
BordroBilgileri BordroBilgiOku();
// Writes the rate, the two names and the month as the boxes show them, an
// emptied box as an empty value (the rate's empty pattern "_.___" too), so
// the next opening shows what the user left.
void BordroBilgiYaz(const BordroBilgileri& b);

// ---- New-regulation payroll -------------------------------------------------

// The rate of other deductions the new-regulation payroll shows when the
// file does not exist yet.
inline const QString kVarsayilanDigerKesinti = QStringLiteral("0.001");

struct YeniBordroBilgileri {
    QString damga;            // "Damga"
    QString digerKesintiler;  // "Digerkesintiler"
    QString mutemet;          // "Mutemet"
    QString mutemetUnvani;    // "MutemetUnvani"
    QString birim;            // "Birim"
    QString birimUnvani;      // "BirimUnvani"
    QString tahakkuk;         // "Tahakkuk"
    QString ay;               // "Ay"
};
// The eight boxes at opening: without the file the two rates "0.006" and
// "0.001" and the rest empty; with it, a missing key reads empty.
YeniBordroBilgileri YeniBordroBilgiOku();
// Writes the eight keys in that order as the boxes show them; an emptied box
// (a rate's "_.___" too) is stored as an empty value.
void YeniBordroBilgiYaz(const YeniBordroBilgileri& b);

// The rate a rate box text stands for: empty and the empty pattern are 0.
double DamgaOrani(const QString& kutu);
// The message for a rate box holding neither a number nor nothing (a
// partly filled pattern, a point alone, two points), naming the box by its
// caption; empty when the rate can be used.
QString OranHatasi(const QString& kutu, const QString& kutuAdi);
// A stored rate as the patterned box "#.###" shows it ("0.006", also for a
// stored ".006"); empty (the box shows "_.___") for an empty or unreadable
// value.
QString MaskeliOran(const QString& kayitli);

// ---- Rounding ----------------------------------------------------------------

// One rounding group (gross, stamp duty, net) as the payroll screens keep it.
struct Yuvarlama {
    QString secim;       // "Y" up, "A" down, "-" none, or as stored
    double miktar = 0;   // 0 when the stored text is not a number
};
struct YuvarlamaBilgileri {
    Yuvarlama brut, damga, net;
};
// The six rounding keys, read in the order choice, amount for gross, stamp
// duty and net.
YuvarlamaBilgileri YuvarlamaOku();

// One frame of the rounding settings screen.
struct YuvarlamaKutusu {
    bool yukari = false;
    bool asagi = false;
    QString miktar;  // the amount box's text
};
struct YuvarlamaKutulari {
    YuvarlamaKutusu brut, damga, net;
};
// The frames at opening: all clear and empty without the file; "Y" ticks
// round-up, "A" round-down, anything else (also "y") neither; the amount
// as stored.
YuvarlamaKutulari YuvarlamaKutulariniOku();
// The frames' titles, in the order gross, stamp duty, net.
inline constexpr QStringView kYuvarlamaCerceveleri[3] = {u"Brüt Tutar", u"Damga Vergisi", u"Net Ele Geçen"};
// The refusal of the first amount box that holds no number, naming its
// frame (0 gross, 1 stamp duty, 2 net in `kutu`); empty when every amount is
// a number or empty.
QString YuvarlamaHatasi(const YuvarlamaKutulari& k, int* kutu = nullptr);
// "Kayıt": each choice "Y", "A" or "-", each amount as its number ("0" for
// an empty box), in the keys' order. An amount that is no number refuses the
// whole save: its message is returned and nothing is written.
QString YuvarlamaKutulariniYaz(const YuvarlamaKutulari& k);

// The rounding rule of the payroll: with "A" (down) or "Y" (up) and an
// amount, a number whose remainder over the amount (both as whole numbers,
// halves to even) is above 0 comes down to, or up past, the multiple;
// anything else comes back unchanged. An amount that is 0 as a whole number
// leaves the number unchanged.
double Yuvarla(const QString& secim, double sayi, double miktar);

}  // namespace payroll
