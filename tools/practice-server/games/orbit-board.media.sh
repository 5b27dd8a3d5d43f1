#!/bin/bash
# orbit-board's instructions: the table that goes into its configuration file, and a clip of each text.
set -euo pipefail
folder=$1

# round types | English | Turkish | Chinese | Arabic
cat > "$folder/instructions.txt" <<'TABLE'
A B1|Press the middle button, then tap the one that looks the same.|Ortadaki düğmeye bas, sonra aynısına dokun.|先按中间的按钮，再点和它一样的那个。|اضغط الزر الأوسط، ثم المس ما يشبهه.
B2|Find all that look like the middle button. Press it before each one.|Ortadaki düğmeye benzeyenlerin hepsini bul. Her birinden önce düğmeye bas.|找出所有和中间按钮一样的。每次先按中间的按钮。|جد كل ما يشبه الزر الأوسط. اضغطه قبل كل واحد.
C|Tap two that are the same, then press the middle button.|Aynı olan ikisine dokun, sonra ortadaki düğmeye bas.|点两个一样的，再按中间的按钮。|المس اثنين متشابهين، ثم اضغط الزر الأوسط.
D1 D2 D2_dot|Tap the coloured dot and press the middle button. Pick the same dot and press again.|Renkli noktaya dokun ve ortadaki düğmeye bas. Aynı noktayı seç ve tekrar bas.|点彩色圆点，按中间的按钮。选出一样的圆点，再按一次。|المس النقطة الملونة واضغط الزر الأوسط. اختر النقطة نفسها واضغط مرة أخرى.
D2_shape|Tap the shape and press the middle button. Pick the same shape and press again.|Şekle dokun ve ortadaki düğmeye bas. Aynı şekli seç ve tekrar bas.|点图形，按中间的按钮。选出一样的图形，再按一次。|المس الشكل واضغط الزر الأوسط. اختر الشكل نفسه واضغط مرة أخرى.
D3 D4|Tap the coloured one and press the middle button. Pick its colour and press again.|Renkli olana dokun ve ortadaki düğmeye bas. Rengini seç ve tekrar bas.|点有颜色的那个，按中间的按钮。选出它的颜色，再按一次。|المس العنصر الملون واضغط الزر الأوسط. اختر لونه واضغط مرة أخرى.
E|Pick a colour, tap a dot of that colour, then press the middle button.|Bir renk seç, o renkte bir noktaya dokun, sonra ortadaki düğmeye bas.|选一种颜色，点这种颜色的圆点，再按中间的按钮。|اختر لونا، والمس نقطة بهذا اللون، ثم اضغط الزر الأوسط.
F G1 G2|Tap the colours in the order of the list. Press the middle button after each one.|Renklere listedeki sırayla dokun. Her birinden sonra ortadaki düğmeye bas.|按列表的顺序点颜色。每点一个就按中间的按钮。|المس الألوان بترتيب القائمة. اضغط الزر الأوسط بعد كل لون.
H|Tap a dot, pick the shape shown under its colour, then press the middle button.|Bir noktaya dokun, renginin altındaki şekli seç, sonra ortadaki düğmeye bas.|点一个圆点，选出它的颜色下面的图形，再按中间的按钮。|المس نقطة، واختر الشكل الذي تحت لونها، ثم اضغط الزر الأوسط.
J1|Go clockwise from the top. Tap the dot, the arrow shown under its colour, then the middle button.|En üstten saat yönünde ilerle. Noktaya, renginin altındaki oka, sonra ortadaki düğmeye dokun.|从最上面开始顺时针进行。点圆点，选它的颜色下面的箭头，再按中间的按钮。|ابدأ من الأعلى مع عقارب الساعة. المس النقطة، ثم السهم الذي تحت لونها، ثم الزر الأوسط.
J2|Go row by row. Tap the dot, the opposite of the arrow under its colour, then the middle button.|Satır satır ilerle. Noktaya, renginin altındaki okun tersine, sonra ortadaki düğmeye dokun.|一行一行进行。点圆点，选和它的颜色下面相反的箭头，再按中间的按钮。|تقدم صفا بعد صف. المس النقطة، ثم عكس السهم الذي تحت لونها، ثم الزر الأوسط.
K1|Remember where the colours are. When they fade, tap one of their places and press the middle button.|Renklerin yerini aklında tut. Solunca yerlerinden birine dokun ve ortadaki düğmeye bas.|记住颜色的位置。颜色消失后，点其中一个位置，再按中间的按钮。|تذكر أماكن الألوان. عندما تختفي المس أحد أماكنها واضغط الزر الأوسط.
K2|Remember the colours. When they fade, tap where the middle button's colour was, then press it.|Renkleri aklında tut. Solunca ortadaki düğmenin renginin olduğu yere dokun, sonra düğmeye bas.|记住这些颜色。颜色消失后，点中间按钮的颜色原来的位置，再按按钮。|تذكر الألوان. عندما تختفي المس مكان لون الزر الأوسط، ثم اضغطه.
K3|Remember the shapes. When they fade, tap where the middle button's shape was, then press it.|Şekilleri aklında tut. Solunca ortadaki düğmenin şeklinin olduğu yere dokun, sonra düğmeye bas.|记住这些图形。图形消失后，点中间按钮的图形原来的位置，再按按钮。|تذكر الأشكال. عندما تختفي المس مكان شكل الزر الأوسط، ثم اضغطه.
TABLE

while IFS='|' read -r types en tr zh ar; do
    for type in $types; do
        echo "en/type_$type.mp3 | en | $en"
        echo "tr/type_$type.mp3 | tr | $tr"
        echo "zh/type_$type.mp3 | zh | $zh"
        echo "ar-sa/type_$type.mp3 | ar | $ar"
    done
done < "$folder/instructions.txt" > "$folder/speech.txt"
python3 "$(dirname "$0")/../../make-clips" "$folder/speech.txt" "$folder"
