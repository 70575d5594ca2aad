#include "duty/NobetYerleri.h"

namespace duty {

namespace {
int gYenileDurumu = 2;
}  // namespace

int NobetYenileDurumu() { return gYenileDurumu; }
void NobetYenileDurumunuAyarla(int durum) { gYenileDurumu = durum; }

}  // namespace duty
