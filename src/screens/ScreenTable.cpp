/*
 * Ties screen ids to functions that build the matching screens. A caller takes the table through
 * `screenTable()`, finds an id and calls the function beside it, so it needs none of the screen
 * headers included here. No screen exists until such a call is made; the table itself holds only
 * ids and function pointers.
 */
#include "screens/ScreenTable.h"

#include "screens/MainScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/OtherGames.h"
#include "screens/columns/HexColumnsClear.h"
#include "screens/columns/HexColumnsClear2048.h"
#include "screens/columns/HexColumnsMerge.h"
#include "screens/columns/HexColumnsMerge2048.h"
#include "screens/connect/HexConnectClear.h"
#include "screens/connect/HexConnectClear2048.h"
#include "screens/connect/HexConnectMerge.h"
#include "screens/connect/HexConnectMerge2048.h"
#include "screens/drag/HexDragClear.h"
#include "screens/drag/HexDragMerge.h"
#include "screens/shoot/HexAttack.h"
#include "screens/shoot/HexAttack2048.h"
#include "screens/shoot/HexShootClear.h"
#include "screens/shoot/HexShootClear2048.h"
#include "screens/shoot/HexShootMerge.h"
#include "screens/shoot/HexShootMerge2048.h"
#include "screens/slide/HexSlideClear.h"
#include "screens/slide/HexSlideClear2048.h"
#include "screens/slide/HexSlideMerge.h"
#include "screens/slide/HexSlideMerge2048.h"
#include "screens/swap/HexSwapClear.h"
#include "screens/swap/HexSwapClear2048.h"
#include "screens/swap/HexSwapMerge.h"
#include "screens/swap/HexSwapMerge2048.h"
#include "screens/tap/HexTapClear.h"
#include "screens/tap/HexTapClear2048.h"
#include "screens/tap/HexTapMerge.h"
#include "screens/tap/HexTapMerge2048.h"

namespace {

// Gives every screen type the same signature, so that `make<T>` can stand in the table as a plain
// function pointer. Each call builds a new screen and hands its ownership to the caller. `T` must
// have a public constructor without arguments, as HexColumnsClear does.
template <class T>
std::unique_ptr<engine::Screen> make() {
  return std::make_unique<T>();
}

// `std::to_array` takes the length from the rows, so a new screen needs just its include and a row
// here. The compiler notices neither a forgotten id nor a repeated one, so keep exactly one row
// per id. The drag games have no 2048 variants, unlike the other families.
constexpr auto screens = std::to_array<Main::ScreenEntry>({
    {Main::OPTIONS_SCREEN, make<OptionsScreen>},
    {Main::MAINSCREEN_SCREEN, make<MainScreen>},
    {Main::OTHERGAMES_SCREEN, make<OtherGames>},
    {Main::HEXSHOOTMERGE_SCREEN, make<HexShootMerge>},
    {Main::HEXSHOOTMERGE2048_SCREEN, make<HexShootMerge2048>},
    {Main::HEXSHOOTCLEAR_SCREEN, make<HexShootClear>},
    {Main::HEXSHOOTCLEAR2048_SCREEN, make<HexShootClear2048>},
    {Main::HEXATTACK_SCREEN, make<HexAttack>},
    {Main::HEXATTACK2048_SCREEN, make<HexAttack2048>},
    {Main::HEXCOLUMNSMERGE_SCREEN, make<HexColumnsMerge>},
    {Main::HEXCOLUMNSMERGE2048_SCREEN, make<HexColumnsMerge2048>},
    {Main::HEXCOLUMNSCLEAR_SCREEN, make<HexColumnsClear>},
    {Main::HEXCOLUMNSCLEAR2048_SCREEN, make<HexColumnsClear2048>},
    {Main::HEXSWAPMERGE_SCREEN, make<HexSwapMerge>},
    {Main::HEXSWAPMERGE2048_SCREEN, make<HexSwapMerge2048>},
    {Main::HEXSWAPCLEAR_SCREEN, make<HexSwapClear>},
    {Main::HEXSWAPCLEAR2048_SCREEN, make<HexSwapClear2048>},
    {Main::HEXDRAGMERGE_SCREEN, make<HexDragMerge>},
    {Main::HEXDRAGCLEAR_SCREEN, make<HexDragClear>},
    {Main::HEXSLIDEMERGE_SCREEN, make<HexSlideMerge>},
    {Main::HEXSLIDEMERGE2048_SCREEN, make<HexSlideMerge2048>},
    {Main::HEXSLIDECLEAR_SCREEN, make<HexSlideClear>},
    {Main::HEXSLIDECLEAR2048_SCREEN, make<HexSlideClear2048>},
    {Main::HEXTAPMERGE_SCREEN, make<HexTapMerge>},
    {Main::HEXTAPMERGE2048_SCREEN, make<HexTapMerge2048>},
    {Main::HEXTAPCLEAR_SCREEN, make<HexTapClear>},
    {Main::HEXTAPCLEAR2048_SCREEN, make<HexTapClear2048>},
    {Main::HEXCONNECTMERGE_SCREEN, make<HexConnectMerge>},
    {Main::HEXCONNECTMERGE2048_SCREEN, make<HexConnectMerge2048>},
    {Main::HEXCONNECTCLEAR_SCREEN, make<HexConnectClear>},
    {Main::HEXCONNECTCLEAR2048_SCREEN, make<HexConnectClear2048>},
});

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run and callers may
// keep it without copying.
std::span<const Main::ScreenEntry> screenTable() { return screens; }
