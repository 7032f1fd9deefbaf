LIST Colors = red, (green), blue=5
LIST B = b1, b2
LIST A = a1, a2
VAR c = blue
VAR x = (b2, b1, a1, a2)
{c + red} / {Colors} / {LIST_ALL(Colors)}
{x} / {LIST_VALUE(x)} / {x + 1} / {LIST_INVERT(a1)}
~ temp k = (red, blue)
{k ? red} {k ? (red, green)} {k !? green} {k has blue} {k hasnt blue}
{LIST_COUNT(k)} {LIST_MIN(k)} {LIST_MAX(k)} {LIST_VALUE(blue)} {k == (blue, red)}
{k - red} {k ^ (blue, green)} {Colors(2)} {Colors(3)} {LIST_RANGE(LIST_ALL(Colors), 2, 5)}
{(red) < (blue)} {(blue) > (green)} {k >= (red)} {k <= (blue)} {not k} {not ()}
~ k += green
~ k -= red
{k} {LIST_COUNT(k)} {k ? green}
-> END
