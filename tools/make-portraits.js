#!/usr/bin/env node
// Draws the portraits of the home base's cast as PNG files under assets/art/portraits, and
// writes assets/portraits.json, the table conversations look them up in.
//
//   node tools/make-portraits.js
//
// Every portrait is a bust of flat vector shapes on a coloured card: 200 × 250 drawing units,
// 256 × 320 pixels. Each character has a plain face and two or three expressions.

'use strict';

const fs = require('fs');
const path = require('path');
const { rect, circle, ellipse, line, poly, flat, render, encodePng } = require('./make-item-icons.js');

const INK = '#1b1d22';
// How far below the drawing's reference line the eyes, brows and mouth sit.
const FACE = 8;

// ---- faces: brows and mouth by expression ----

function brows(kind) {
  const tilt = { plain: 0, smile: -2, angry: 7, sad: -7, surprised: -6 }[kind];
  const lift = kind === 'surprised' ? -6 : 0;
  return [
    flat(line(70, 104 + FACE + lift - tilt, 92, 104 + FACE + lift + tilt, 5, INK)),
    flat(line(108, 104 + FACE + lift + tilt, 130, 104 + FACE + lift - tilt, 5, INK)),
  ];
}

function eyes(kind, glasses) {
  const shapes = kind === 'smile'
    ? [flat(line(74, 120 + FACE, 81, 115 + FACE, 4, INK)), flat(line(81, 115 + FACE, 88, 120 + FACE, 4, INK)),
       flat(line(112, 120 + FACE, 119, 115 + FACE, 4, INK)), flat(line(119, 115 + FACE, 126, 120 + FACE, 4, INK))]
    : [flat(circle(81, 119 + FACE, kind === 'surprised' ? 6 : 5, INK)), flat(circle(119, 119 + FACE, kind === 'surprised' ? 6 : 5, INK))];
  if (glasses) shapes.push(...ringPair());
  return shapes;
}

function ringPair() {
  const lens = (cx) => ({ ...circle(cx, 119 + FACE, 16, '#000000'), sdf: (px, py) => Math.abs(Math.hypot(px - cx, py - 119 - FACE) - 14) - 1.5 });
  return [lens(81), lens(119), line(95, 118 + FACE, 105, 118 + FACE, 3, INK)].map((s) => ({ ...s, fill: '#3a3d44', flat: true }));
}

function mouth(kind) {
  switch (kind) {
    case 'smile':
      return [flat(line(84, 146 + FACE, 92, 153 + FACE, 4, INK)), flat(line(92, 153 + FACE, 108, 153 + FACE, 4, INK)), flat(line(108, 153 + FACE, 116, 146 + FACE, 4, INK))];
    case 'sad':
      return [flat(line(86, 156 + FACE, 94, 150 + FACE, 4, INK)), flat(line(94, 150 + FACE, 106, 150 + FACE, 4, INK)), flat(line(106, 150 + FACE, 114, 156 + FACE, 4, INK))];
    case 'angry':
      return [flat(line(86, 152 + FACE, 114, 150 + FACE, 5, INK))];
    case 'surprised':
      return [flat(ellipse(100, 152 + FACE, 7, 9, INK))];
    default:
      return [flat(line(88, 150 + FACE, 112, 150 + FACE, 4, INK))];
  }
}

// ---- hair and headwear ----

const HAIR = {
  short: (c) => [ellipse(100, 84, 46, 24, c)],
  long: (c) => [rect(52, 84, 96, 96, c, 20), ellipse(100, 84, 48, 26, c)],
  bun: (c) => [circle(100, 52, 18, c), ellipse(100, 84, 46, 24, c)],
  ponytail: (c) => [poly([[138, 84], [168, 120], [158, 170], [140, 120]], c), ellipse(100, 84, 46, 24, c)],
  spiky: (c) => [poly([[58, 98], [62, 62], [78, 80], [88, 52], [100, 76], [114, 50], [124, 78], [140, 60], [142, 98], [100, 90]], c)],
  bald: () => [],
};

const HATS = {
  none: () => [],
  cap: (c) => [rect(56, 60, 88, 30, c, 14), rect(100, 82, 56, 10, c, 4)],
  helmet: (c) => [ellipse(100, 78, 52, 28, c), flat(rect(48, 90, 104, 8, '#2b2e33', 3))],
  hood: (c) => [poly([[44, 190], [48, 90], [100, 48], [152, 90], [156, 190]], c)],
  nurse: (c) => [rect(70, 58, 60, 22, '#f2f2ee', 5), flat(rect(96, 61, 8, 16, c, 1)), flat(rect(92, 65, 16, 8, c, 1))],
  hat: (c) => [ellipse(100, 78, 64, 10, c), rect(68, 46, 64, 34, c, 8)],
};

// ---- the cast ----

const SKIN = ['#f1c9a0', '#e2b185', '#c98d62'];

const CAST = [
  { id: 'laoli', name: '老李', card: '#6b4f2f', skin: SKIN[1], hair: ['short', '#d8d8d2'], hat: ['none'], coat: '#7a5a36', beard: '#d8d8d2', faces: ['smile', 'sad'] },
  { id: 'amei', name: '阿梅', card: '#8a3a3a', skin: SKIN[0], hair: ['long', '#2a2220'], hat: ['nurse', '#c8372d'], coat: '#e8e4da', faces: ['smile', 'surprised', 'sad'] },
  { id: 'xiaozhou', name: '小周', card: '#3a5a7a', skin: SKIN[1], hair: ['short', '#3b2a1a'], hat: ['cap', '#d98a2b'], coat: '#4a6a8a', goggles: true, faces: ['smile', 'surprised'] },
  { id: 'wangduizhang', name: '王队长', card: '#3f4a36', skin: SKIN[2], hair: ['short', '#1f1a16'], hat: ['helmet', '#556b2f'], coat: '#4f5f3a', scar: true, faces: ['angry', 'smile'] },
  { id: 'chenboshi', name: '陈博士', card: '#4a5a6a', skin: SKIN[0], hair: ['short', '#5a5a5a'], hat: ['none'], coat: '#f2f2ee', glasses: true, faces: ['surprised', 'sad'] },
  { id: 'huashen', name: '花婶', card: '#8a5a2a', skin: SKIN[1], hair: ['bun', '#3a2a20'], hat: ['none'], coat: '#c8683a', faces: ['smile', 'angry'] },
  { id: 'yashu', name: '哑叔', card: '#3a3a44', skin: SKIN[2], hair: ['bald'], hat: ['none'], coat: '#2e3440', beard: '#2a2220', faces: ['angry', 'sad'] },
  { id: 'linxiao', name: '林晓', card: '#2f6a5a', skin: SKIN[0], hair: ['ponytail', '#4a2e1e'], hat: ['none'], coat: '#3f7f6a', faces: ['smile', 'surprised', 'angry'] },
  { id: 'zhaozhanggui', name: '赵掌柜', card: '#6a4a7a', skin: SKIN[1], hair: ['short', '#2a2220'], hat: ['hat', '#2e2a3a'], coat: '#5a3a6a', faces: ['smile', 'surprised'] },
  { id: 'laomao', name: '老猫', card: '#4a4a3a', skin: SKIN[2], hair: ['short', '#2a2220'], hat: ['hood', '#5a5a48'], coat: '#5a5a48', faces: ['smile', 'sad'] },
  { id: 'aqiang', name: '阿强', card: '#7a3a2a', skin: SKIN[1], hair: ['spiky', '#1f1a16'], hat: ['none'], coat: '#b8322a', faces: ['angry', 'smile', 'surprised'] },
  { id: 'liunainai', name: '刘奶奶', card: '#5a6a4a', skin: SKIN[0], hair: ['bun', '#e8e8e2'], hat: ['none'], coat: '#7a8a5a', glasses: true, faces: ['smile', 'sad'] },
];

const EXPRESSION_WORD = { smile: '笑', sad: '忧', angry: '怒', surprised: '惊' };

function bust(who, kind) {
  const [hairStyle, hairColour] = who.hair;
  const [hatStyle, hatColour] = who.hat;
  const behind = hatStyle === 'hood' ? HATS.hood(hatColour) : [];
  const shapes = [
    flat(rect(0, 0, 200, 250, who.card, 18)),
    flat(circle(100, 110, 86, lighten(who.card))),
    ...behind,
    ...(hairStyle === 'long' || hairStyle === 'ponytail' ? HAIR[hairStyle](hairColour).slice(0, 1) : []),
    poly([[24, 250], [36, 198], [76, 178], [124, 178], [164, 198], [176, 250]], who.coat),
    rect(86, 160, 28, 28, who.skin, 6),
    ellipse(100, 122, 42, 50, who.skin),
    ...(hairStyle === 'long' || hairStyle === 'ponytail' ? HAIR[hairStyle](hairColour).slice(1) : HAIR[hairStyle](hairColour)),
    ...(hatStyle !== 'hood' ? HATS[hatStyle](hatColour) : []),
    ...brows(kind),
    ...eyes(kind, who.glasses),
  ];
  if (who.goggles) shapes.push(flat(rect(62, 74, 76, 14, '#2b2e33', 6)), flat(circle(82, 81, 6, '#7fc4e8')), flat(circle(118, 81, 6, '#7fc4e8')));
  if (who.beard) shapes.push(poly([[70, 146], [130, 146], [122, 172], [100, 180], [78, 172]], who.beard));
  shapes.push(...mouth(kind));
  if (who.scar) shapes.push(flat(line(128, 108, 134, 140, 3, '#8a3a30')));
  return shapes;
}

function lighten(hex) {
  const v = parseInt(hex.slice(1), 16);
  const mix = (c) => Math.round(c + (255 - c) * 0.18);
  return '#' + [(v >> 16) & 255, (v >> 8) & 255, v & 255].map((c) => mix(c).toString(16).padStart(2, '0')).join('');
}

function main() {
  const assets = path.join(__dirname, '..', 'assets');
  const folder = path.join(assets, 'art', 'portraits');
  fs.mkdirSync(folder, { recursive: true });
  const table = [];
  for (const who of CAST) {
    const expressions = [];
    for (const kind of ['plain', ...who.faces]) {
      const file = `art/portraits/${who.id}-${kind}.png`;
      fs.writeFileSync(path.join(assets, file), encodePng(render(bust(who, kind), 2, 2.5)));
      expressions.push({ expression: kind === 'plain' ? '' : EXPRESSION_WORD[kind], img: file });
    }
    table.push({ characterName: who.name, expressions });
  }
  // The card of a button with nobody on it: a grey silhouette.
  const nobody = [flat(rect(0, 0, 200, 250, '#2a2f3c', 18)), poly([[24, 250], [36, 198], [76, 178], [124, 178], [164, 198], [176, 250]], '#4a5060'),
    ellipse(100, 122, 42, 50, '#4a5060')];
  fs.writeFileSync(path.join(folder, 'empty.png'), encodePng(render(nobody, 2, 2.5)));
  fs.writeFileSync(path.join(assets, 'portraits.json'), JSON.stringify({ characters: table }, null, 2) + '\n');
}

main();
