#pragma once
// What the general row's column table shares with the student form and the
// bulk screen: the fixed items of its pick-only lists (the stored value is
// the item's position, or its first letter for the alive flags) and the
// state of the two check boxes that can be greyed.

#include "students/OgrenciKaydi.h"

#include <QStringList>

namespace students {

// Items in stored order.
const QStringList& OgrenciTurleri();      // Cmb_OgrenciTuru: "0".."3"
const QStringList& NakilDurumlari();      // w_ogr_nakildurumu: 0..6, 0 empty
const QStringList& Dinler();              // w_ogr_nufus_Dini: 0..4, 0 empty
const QStringList& KanGruplari();         // w_ogr_nufus_kangrubu: 0..8, 0 empty
const QStringList& VerilisNedenleri();    // txtVerilisNedeni: the text is stored
const QStringList& SagListesi();          // cmbAnneSag, cmbBabaSag: "E" / "H"
const QStringList& MaddiDurumlar();       // cmbMaddiDurum: 0..3, 0 empty
const QStringList& VeliYakinliklari();    // offered by txtVeli_Bilgisi8 (free text)

// Puts the fixed items into the general row's lists and selects what the
// form selects when it is cleared: entry 0 of the type, transfer, religion,
// blood-group, alive and financial lists, no reason of issue, "Erkek" and
// "Bekar", both meal and transport boxes unticked.
void GenelListeleriHazirla(OgrenciKaydi& kayit);

// The meal and transport boxes can be greyed. Their state is kept as the
// form's check value: 0 unticked, 1 ticked, 2 greyed. `isaret` is true for
// any state but unticked; `konum` is 2 while the box is greyed and -1
// otherwise, so a plain check box stays a plain one.
int OnayDurumu(const KontrolDegeri& kutu);
void OnayDurumuKoy(KontrolDegeri& kutu, int durum);

}  // namespace students
