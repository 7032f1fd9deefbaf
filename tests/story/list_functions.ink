LIST Items = (sword), shield, (potion), key
LIST Doors = north = 10, south = 20
VAR inv = ()
~ inv = Items
{inv} / {LIST_COUNT(inv)} / {LIST_ALL(inv)} / {LIST_INVERT(inv)}
~ inv += key
~ inv -= sword
{inv} / {inv ? key} / {inv ? (key, sword)} / {LIST_MIN(inv)} .. {LIST_MAX(inv)}
{Doors.north} {LIST_VALUE(Doors.south)} {Doors(20)} {LIST_ALL(Doors)}
{inv + Doors.north}
{LIST_RANGE(LIST_ALL(Items), shield, potion)}
~ temp empty = ()
{empty} [{LIST_COUNT(empty)}] {empty == ()} {LIST_VALUE(empty)}
{inv == (shield, potion, key)} {inv != ()} {inv > (sword)} {inv < (key)}
-> END
