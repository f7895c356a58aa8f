/*
 * Holds the games as four constant tables, split by merge or clear and by plain or 2048. An entry
 * ties a screen to the stem of its titles and to its picture, so a game's three names must be kept
 * in step here.
 */
#include "Main.h"

// The stem cannot be derived from the other two names: the attack game has the stem
// `hexMergeTime`, and the columns game `hexColumnsPlus`.
const std::vector<Main::GameEntry> Main::_mergeList{
    {HEXSHOOTMERGE_SCREEN, "hexShootMerge", "shoot"},
    {HEXATTACK_SCREEN, "hexMergeTime", "attack"},
    {HEXCOLUMNSMERGE_SCREEN, "hexColumnsPlus", "columns"},
    {HEXSLIDEMERGE_SCREEN, "hexSlideMerge", "slide"},
    {HEXSWAPMERGE_SCREEN, "hexSwapMerge", "swap"},
    {HEXDRAGMERGE_SCREEN, "hexDragMerge", "drag"},
    {HEXTAPMERGE_SCREEN, "hexTapMerge", "tap"},
    {HEXCONNECTMERGE_SCREEN, "hexConnectMerge", "connect"},
};

// The plain merge games except drag, with pictures of their own whose names end in 2048.
const std::vector<Main::GameEntry> Main::_merge2048List{
    {HEXSHOOTMERGE2048_SCREEN, "hexShootMerge2048", "shoot2048"},
    {HEXATTACK2048_SCREEN, "hexMergeTime2048", "attack2048"},
    {HEXCOLUMNSMERGE2048_SCREEN, "hexColumns2048", "columns2048"},
    {HEXSLIDEMERGE2048_SCREEN, "hexSlideMerge2048", "slide2048"},
    {HEXSWAPMERGE2048_SCREEN, "hexSwapMerge2048", "swap2048"},
    {HEXTAPMERGE2048_SCREEN, "hexTapMerge2048", "tap2048"},
    {HEXCONNECTMERGE2048_SCREEN, "hexConnectMerge2048", "connect2048"},
};

// Shares its picture names with the plain merge list, so an icon does not identify a game; the
// screen id does. There is no attack game here.
const std::vector<Main::GameEntry> Main::_clearList{
    {HEXSHOOTCLEAR_SCREEN, "hexShootClear", "shoot"},
    {HEXCOLUMNSCLEAR_SCREEN, "hexColumnsClear", "columns"},
    {HEXSLIDECLEAR_SCREEN, "hexSlideClear", "slide"},
    {HEXSWAPCLEAR_SCREEN, "hexSwapClear", "swap"},
    {HEXDRAGCLEAR_SCREEN, "hexDragClear", "drag"},
    {HEXTAPCLEAR_SCREEN, "hexTapClear", "tap"},
    {HEXCONNECTCLEAR_SCREEN, "hexConnectClear", "connect"},
};

// Has neither a drag nor an attack game, and shares its picture names with the other 2048 list.
const std::vector<Main::GameEntry> Main::_clear2048List{
    {HEXSHOOTCLEAR2048_SCREEN, "hexShootClear2048", "shoot2048"},
    {HEXCOLUMNSCLEAR2048_SCREEN, "hexColumnsClear2048", "columns2048"},
    {HEXSLIDECLEAR2048_SCREEN, "hexSlideClear2048", "slide2048"},
    {HEXSWAPCLEAR2048_SCREEN, "hexSwapClear2048", "swap2048"},
    {HEXTAPCLEAR2048_SCREEN, "hexTapClear2048", "tap2048"},
    {HEXCONNECTCLEAR2048_SCREEN, "hexConnectClear2048", "connect2048"},
};
