# What the black-box tests look for in screenshots of the program's window,
# and the left drag they move a figure with. Pixels of board points come
# from board_pixel, which projects them with the default camera in the 640
# by 480 window. Shared by the black-box tests and scripts/record-demo;
# sourced after xwindow.sh, not run.

# Default board: fields are 0.0718182 wide at a pitch of 0.0818182, the
# first centre at -0.4090909. A figure is 7 units of a quarter field tall,
# so half way up its body is at y = 3.5 * 0.0718182 / 4 = 0.0628; seen
# from the camera that point lies over the paper behind the figure, not
# over the coloured stand circle it stands on.
FIELD_PITCH=0.0818182
FIRST_CENTRE=-0.4090909
BODY_HALF_HEIGHT=0.0628

# "R G B" of the 3 by 3 pixels around ($2, $3) in image $1, averaged.
colour_at() {
  convert "$1" -crop "3x3+$(($2 - 1))+$(($3 - 1))" +repage -scale '1x1!' \
    -format '%[fx:round(255*r)] %[fx:round(255*g)] %[fx:round(255*b)]' info:
}

# Whether a red figure shows at ($2, $3) of image $1: red well above green
# and blue. Neither the paper, the wood, the orange field rings nor the
# shadows are.
red_figure_at() {
  local r g b
  read -r r g b < <(colour_at "$@")
  [ "$r" -ge 60 ] && [ "$r" -ge $((2 * g)) ] && [ "$r" -ge $((2 * b)) ]
}

# Colour classes of "R G B" ($1 $2 $3).
# Lit table wood: clearly brown, red over green over blue.
is_wood() { [ "$1" -gt "$2" ] && [ "$2" -gt "$3" ] && [ $((4 * $3)) -lt $((3 * $1)) ] && [ $(($1 - $3)) -gt 40 ]; }
# Lit board paper: light cream, nearly grey with a little less blue.
is_paper() {
  local d=$(($1 - $2))
  [ "$1" -gt 150 ] && [ "${d#-}" -lt 12 ] && [ "$3" -lt "$1" ] && [ $((5 * $3)) -gt $((4 * $1)) ]
}
# The colour of player $4's figures: red, green, blue (greyish where the
# spotlight fades), yellow.
has_owners_colour() {
  local r=$1 g=$2 b=$3 d=$(($1 - $2))
  case $4 in
    1) [ "$r" -gt $((2 * g)) ] && [ "$r" -gt $((2 * b)) ] && [ "$r" -gt 60 ] ;;
    2) [ "$g" -gt $((2 * r)) ] && [ "$g" -gt $((2 * b)) ] && [ "$g" -gt 60 ] ;;
    3) [ $((2 * b)) -gt $((3 * r)) ] && [ $((2 * b)) -gt $((3 * g)) ] && [ "${d#-}" -lt 20 ] &&
      [ "$b" -gt 60 ] ;;
    4) [ "$r" -gt $((3 * b)) ] && [ "$g" -gt $((3 * b)) ] && [ "${d#-}" -lt 20 ] && [ "$r" -gt 60 ] ;;
    *) return 1 ;;
  esac
}

# Centre of grid cell $1 along one axis.
cell_centre() { awk -v c="$1" -v f="$FIRST_CENTRE" -v p="$FIELD_PITCH" 'BEGIN { printf "%.7f", f + c * p }'; }

# check_first_frame IMAGE BOARD_PIXEL: the default board's first frame,
# probed as the scene tests probe it: every figure in its owner's colour in
# its house, bare paper on empty cells, wood around the board, and a
# figure's shadow darkening the paper next to it. Prints one line per
# failed probe; fails when any did.
check_first_frame() {
  local image=$1 board_pixel=$2 failed=0
  local owner column row x z px py r g b
  # Player 1's house holds cells 0 and 1 in both directions; the others'
  # are that house turned by quarters about the centre: (x, z) to (z, -x).
  for owner in 1 2 3 4; do
    for column in 0 1; do
      for row in 0 1; do
        x=$(cell_centre "$column")
        z=$(cell_centre "$row")
        case $owner in
          2) read -r x z <<<"$z ${x#-}" ;;
          3) read -r x z <<<"${x#-} ${z#-}" ;;
          4) read -r x z <<<"${z#-} $x" ;;
        esac
        read -r px py < <("$board_pixel" "$x" "$BODY_HALF_HEIGHT" "$z")
        read -r r g b < <(colour_at "$image" "$px" "$py")
        has_owners_colour "$r" "$g" "$b" "$owner" ||
          { echo "player $owner's figure at ($x, $z) shows rgb($r, $g, $b)"; failed=1; }
      done
    done
  done
  # Cells off the track and out of every house and shadow.
  for cell in "3 2" "7 2" "3 8" "7 8" "3 3" "7 7"; do
    read -r column row <<<"$cell"
    read -r px py < <("$board_pixel" "$(cell_centre "$column")" 0 "$(cell_centre "$row")")
    read -r r g b < <(colour_at "$image" "$px" "$py")
    is_paper "$r" "$g" "$b" || { echo "cell $column, $row is not paper: rgb($r, $g, $b)"; failed=1; }
  done
  for point in "-0.6 0" "0.6 0" "0 0.55"; do
    read -r x z <<<"$point"
    read -r px py < <("$board_pixel" "$x" 0 "$z")
    read -r r g b < <(colour_at "$image" "$px" "$py")
    is_wood "$r" "$g" "$b" || { echo "table at ($x, $z) is not wood: rgb($r, $g, $b)"; failed=1; }
  done
  # The shadow of player 1's figure in cell (1, 1), four units up its
  # silhouette, away from the light at (-1, 3, -1); beside it, 2.6 units
  # across, bare paper. The silhouette darkens the paper to 0.75.
  local shadow=(-0.2786 -0.2786) beside=(-0.3116 -0.2456)
  read -r px py < <("$board_pixel" "${shadow[0]}" 0 "${shadow[1]}")
  local shaded
  shaded=$(colour_at "$image" "$px" "$py")
  read -r px py < <("$board_pixel" "${beside[0]}" 0 "${beside[1]}")
  read -r r g b < <(colour_at "$image" "$px" "$py")
  local sr sg sb
  read -r sr sg sb <<<"$shaded"
  if ! is_paper "$r" "$g" "$b" || [ $((100 * sr)) -gt $((85 * r)) ] ||
    [ $((100 * sg)) -gt $((85 * g)) ] || [ $((100 * sb)) -gt $((85 * b)) ]; then
    echo "no shadow: rgb($sr, $sg, $sb) beside paper rgb($r, $g, $b)"
    failed=1
  fi
  return "$failed"
}

# drag_left WINDOW FROM_X FROM_Y TO_X TO_Y [MIDWAY...]: a left drag in ten
# steps, as a hand moves; the command MIDWAY, if given, runs after the fifth.
drag_left() {
  local window=$1 from_x=$2 from_y=$3 to_x=$4 to_y=$5 i
  shift 5
  xdotool mousemove --window "$window" "$from_x" "$from_y"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$window" $((from_x + (to_x - from_x) * i / 10)) \
      $((from_y + (to_y - from_y) * i / 10))
    sleep 0.1
    if [ "$i" = 5 ] && [ $# -gt 0 ]; then "$@"; fi
  done
  sleep 0.3
  xdotool mouseup 1
}

# drag_figure [MIDWAY...]: drags player 1's first figure in $window from its
# house, cell (0, 0), onto its start field, cell (0, 4), aiming with
# $board_pixel; MIDWAY goes on to drag_left. Fails unless the red figure
# shows there, and no longer in its house, within DRAG_WAIT seconds (longer
# under an emulator); the last screenshot is $work/dragged.png.
DRAG_WAIT=${DRAG_WAIT:-5}
drag_figure() {
  local x house_z start_z foot_x foot_y start_x start_y house_x house_y body_x body_y
  x=$(cell_centre 0) house_z=$(cell_centre 0) start_z=$(cell_centre 4)
  read -r foot_x foot_y < <("$board_pixel" "$x" 0 "$house_z")
  read -r start_x start_y < <("$board_pixel" "$x" 0 "$start_z")
  read -r house_x house_y < <("$board_pixel" "$x" "$BODY_HALF_HEIGHT" "$house_z")
  read -r body_x body_y < <("$board_pixel" "$x" "$BODY_HALF_HEIGHT" "$start_z")
  drag_left "$window" "$foot_x" "$foot_y" "$start_x" "$start_y" "$@"
  local deadline=$((SECONDS + DRAG_WAIT))
  sleep 1
  while :; do
    capture_window "$window" "$work/dragged.png" || { fail "no screenshot after the drag"; return; }
    red_figure_at "$work/dragged.png" "$body_x" "$body_y" &&
      ! red_figure_at "$work/dragged.png" "$house_x" "$house_y" && return
    [ $SECONDS -lt $deadline ] || break
    sleep 0.5
  done
  red_figure_at "$work/dragged.png" "$body_x" "$body_y" ||
    fail "no red figure on the start field after the drag ($(colour_at "$work/dragged.png" "$body_x" "$body_y"))"
  red_figure_at "$work/dragged.png" "$house_x" "$house_y" &&
    fail "the red figure is still in its house after the drag"
}
