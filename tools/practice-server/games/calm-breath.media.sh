#!/usr/bin/env bash
# Makes calm-breath's six HLS streams in the folder given: each a shape that swells and sinks once in 8 seconds.
set -euo pipefail
folder=$1

# stream NUMBER GROUND INK SHAPE
# SHAPE is the distance in pixels from its edge, positive inside, in terms of x and y from the centre, the radius r
# and the breath b from 0 to 1.
stream() {
    local shape=$4
    shape=$(sed -E 's/\br\b/hypot(x,y)/g; s/\bx\b/(X-192)/g; s/\by\b/(Y-108)/g; s/\bb\b/(0.5-0.5*cos(PI*T\/4))/g' <<<"$shape")
    local canvas=s=384x216:r=12:d=8
    mkdir -p "$folder/$1"
    ffmpeg -v error -nostdin -y -filter_complex "
        color=black:$canvas,format=gray,geq=lum='255*clip(0.5+($shape)/1.5,0,1)'[mask];
        color=$3:$canvas[ink]; [ink][mask]alphamerge[shape];
        color=$2:$canvas[ground]; [ground][shape]overlay,format=yuv420p" \
        -c:v libx264 -preset veryfast -crf 20 -g 24 \
        -f hls -hls_time 2 -hls_playlist_type vod -hls_segment_filename "$folder/$1/part%d.ts" "$folder/$1/playlist.m3u8"
}

# A seated child, a balloon, rings, particles, a flower and the tide.
stream 1 0xE3F2EC 0x3E9B82 'max(max(22-hypot(x,y+68),36+12*b-hypot(x,(y-12)*(0.62+0.2*b))),17-hypot(max(abs(x)-52,0),y-74))'
stream 2 0xD6ECFB 0xE8625C 'max(36+38*b-hypot(x,(y-58+(36+38*b)/0.92)*0.92),min(1-abs(x-3*sin(y/6)),y-56))'
stream 3 0x16305C 0x8FD3F4 'min((1.5+3*b)-abs(mod(r,8+14*b)-(4+7*b)),4*(8+14*b)-r)'
stream 4 0x231B4A 0xFFDE8A 'min(2+2*b-hypot(mod(r,12+16*b)-(6+8*b),r*sin(7*atan2(y,x))/7),min(4*(12+16*b)-r,r-12-16*b))'
stream 5 0xFDF0E6 0xE67FA8 'min((40+55*b)*(0.6+0.4*abs(cos(3*atan2(y,x))))-r,abs(r-12-12*b)-1.5)'
stream 6 0xFFF0D6 0x4FA3D9 'y-60+100*b+7*sin(x/28+PI*T/2)'
