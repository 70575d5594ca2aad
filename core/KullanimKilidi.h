#pragma once
// Who works on the data. Every copy of the program that has files of a data
// root open holds two use locks shared: that of the data root (the settings
// database and the files beside it) and that of the institution it works on
// (its year and archive files of every year). A work that puts other files
// under their names (a restore, the year roll-over) holds the lock of what
// it replaces alone, and gets that only while no other copy holds it at all;
// otherwise it is refused, naming the computer and the user of each copy
// that holds it. A copy never opens a data file while another holds its lock
// alone.
//
// Every opening of a data file takes the holds (VeriDosyalari.h); they last
// until the workspace is closed (CalismaAlaniKapat) and move with the data
// root and the institution. The lock files are "KULLANIM.KILIT" in the data
// root and in the institution's data folder. Where they stand among the
// program's other locks, and the order all are taken in:
// maintenance/GeriYuklemeOturumu.h.

#include <QString>
#include <memory>

namespace core {

// Takes (or keeps) the shared holds of the current data root and
// institution, and names the signed-in user in the program's lock lines.
// Throws db::Error 3356 naming who holds one of them alone.
void KullanimKilitleriniTut();
// Drops them: the copy has no data file open any more.
void KullanimKilitleriniBirak();

// The lock files of the current data root and institution.
QString KokKullanimKilidi();
QString KurumKullanimKilidi();

// The institution's files, and with them those of the data root, held alone
// for as long as it lives; shared again afterwards.
class YalnizKullanim {
public:
    ~YalnizKullanim();
    YalnizKullanim(const YalnizKullanim&) = delete;
    YalnizKullanim& operator=(const YalnizKullanim&) = delete;

    // "" while the files are still held alone: every lock file held is
    // still the one under its name. Else why not (a lock file deleted or
    // replaced from outside meanwhile lets other copies open the files
    // without this work seeing them): the work must stop before it puts
    // anything in place.
    QString kayip(const QString& isAdi) const;

private:
    friend std::unique_ptr<YalnizKullanim> YalnizKullanimAl(bool, const QString&, QString*);
    explicit YalnizKullanim(bool kok) : kok_(kok) {}
    bool kok_;
};

// Holds the current institution's files alone (with `kokDahil` the data
// root's too: the settings database is replaced) for the work `isAdi`
// ("Geri yükleme", "Yıl aktarımı"). nullptr, and in `mesaj` the refusal that
// names the computer and user of every copy holding them, when another copy
// has them open.
// Only the other copies are named, never this one's own hold. A folder that
// takes no file locks is named as such.
std::unique_ptr<YalnizKullanim> YalnizKullanimAl(bool kokDahil, const QString& isAdi, QString* mesaj);

// What YalnizKullanimAl would refuse with now ("" when nothing keeps the
// work out), holding nothing afterwards beyond the shared holds: asked
// before the work's own questions, so that a clerk is not asked to agree
// to what cannot be done.
QString BaskaKullananlar(bool kokDahil, const QString& isAdi);

}  // namespace core
