#!/usr/bin/env node
// Draws the item icons named in assets/items.json as PNG files under assets/.
//
//   node tools/make-item-icons.js
//
// Every icon is a few flat vector shapes with a dark outline, on a transparent ground, so it
// reads on any rarity colour. An icon covers the item's footprint: one cell is 100 drawing
// units and 128 pixels. Needs nothing but node itself.

'use strict';

const fs = require('fs');
const path = require('path');

const UNIT_PIXELS = 1.28;

const { rect, circle, ellipse, line, ring, poly, flat, render, encodePng } = require('./vector-art');

// ---- reusable motifs ----

function cartridge(x, y, w, h, brass = '#c9a13b', tip = '#b87333') {
  return [rect(x, y + h * 0.3, w, h * 0.7, brass, 2), poly([[x, y + h * 0.32], [x + w / 2, y], [x + w, y + h * 0.32]], tip)];
}

function ammoBox(boxColour, bandColour, bullets) {
  return [...bullets, rect(14, 45, 72, 44, boxColour, 4), flat(rect(14, 58, 72, 14, bandColour, 0))];
}

function bottle(x, y, w, h, body, cap) {
  return [rect(x + w * 0.3, y, w * 0.4, h * 0.16, cap, 2), rect(x, y + h * 0.14, w, h * 0.86, body, w * 0.2)];
}

function tin(x, y, w, h, body, label) {
  return [rect(x, y, w, h, body, 4), flat(rect(x, y + h * 0.25, w, h * 0.5, label, 0)), ellipse(x + w / 2, y, w / 2, 6, '#c8cbd0')];
}

// ---- the icons, by file name ----

const WOOD = '#8a5a2b', DARK_WOOD = '#5e3a1a', STEEL = '#3b3f45', BLACK = '#25272b', BRASS = '#c9a13b';
const GOLD = '#e8c04a', SILVER = '#c9ced6', RED = '#c8372d', WHITE = '#f2f2ee';

const ICONS = {
  pistol: () => [
    poly([[50, 56], [88, 56], [80, 92], [42, 90]], BLACK), ring(104, 64, 10, 5, BLACK),
    rect(28, 22, 148, 30, STEEL, 4), flat(rect(60, 27, 80, 5, '#5b6068', 1)), rect(40, 48, 104, 12, BLACK, 2),
  ],
  revolver: () => [
    poly([[52, 50], [84, 50], [70, 92], [38, 88]], WOOD), ring(88, 62, 9, 5, STEEL),
    rect(110, 30, 80, 16, '#8d9199', 3), rect(50, 26, 54, 28, '#8d9199', 4), ellipse(94, 40, 22, 17, '#a9adb4'),
    flat(circle(94, 40, 5, '#6d7179')), poly([[50, 26], [40, 16], [56, 22]], STEEL),
  ],
  smg: () => [
    line(20, 82, 70, 82, 10, BLACK), rect(10, 70, 14, 34, BLACK, 3), rect(140, 100, 30, 80, BLACK, 3),
    poly([[200, 100], [228, 100], [220, 150], [192, 148]], BLACK), rect(60, 58, 170, 46, STEEL, 6),
    rect(226, 72, 58, 16, STEEL, 3), flat(rect(90, 66, 110, 6, '#5b6068', 2)),
  ],
  shotgun: () => [
    poly([[12, 42], [96, 30], [96, 58], [24, 82]], WOOD), poly([[112, 56], [136, 56], [126, 86], [104, 84]], DARK_WOOD),
    rect(140, 30, 250, 13, STEEL, 3), rect(90, 26, 72, 32, STEEL, 4), rect(196, 43, 96, 17, WOOD, 5),
  ],
  rifle: () => [
    poly([[14, 78], [112, 72], [112, 108], [26, 132]], BLACK), poly([[176, 104], [206, 104], [218, 168], [188, 172]], STEEL),
    poly([[126, 104], [152, 104], [142, 150], [118, 148]], BLACK), rect(250, 82, 136, 12, STEEL, 3),
    rect(108, 68, 150, 42, STEEL, 5), rect(236, 70, 84, 30, BLACK, 5), rect(140, 48, 84, 18, BLACK, 4),
    flat(rect(150, 80, 80, 6, '#5b6068', 2)),
  ],
  sniper: () => [
    poly([[10, 44], [100, 34], [100, 60], [22, 84]], '#556b2f'), rect(150, 40, 240, 10, STEEL, 2),
    rect(90, 34, 84, 24, STEEL, 4), line(150, 58, 160, 72, 6, STEEL), rect(106, 10, 96, 18, BLACK, 6),
    circle(108, 19, 10, BLACK), flat(circle(108, 19, 5, '#4fa3d9')),
  ],
  ammo_9mm: () => ammoBox('#4d6b3c', '#d9c27a', [...cartridge(24, 20, 14, 34), ...cartridge(43, 16, 14, 34), ...cartridge(62, 20, 14, 34)]),
  ammo_357: () => ammoBox('#6b4b8a', '#d9c27a', [...cartridge(20, 18, 12, 34, BRASS, '#9a9a9a'), ...cartridge(35, 14, 12, 36, BRASS, '#9a9a9a'),
    ...cartridge(50, 14, 12, 36, BRASS, '#9a9a9a'), ...cartridge(65, 18, 12, 34, BRASS, '#9a9a9a')]),
  ammo_12g: () => [
    rect(18, 26, 20, 62, RED, 3), rect(18, 72, 20, 16, BRASS, 2), rect(40, 18, 20, 70, RED, 3), rect(40, 72, 20, 16, BRASS, 2),
    rect(62, 26, 20, 62, RED, 3), rect(62, 72, 20, 16, BRASS, 2),
  ],
  ammo_556: () => [
    ...cartridge(38, 8, 22, 40), poly([[28, 40], [70, 40], [80, 180], [40, 188]], BLACK),
    flat(line(48, 60, 56, 170, 4, '#4a4d52')),
  ],
  ammo_762: () => [...cartridge(18, 10, 16, 80), ...cartridge(42, 6, 16, 84), ...cartridge(66, 10, 16, 80)],
  bandage: () => [rect(50, 52, 40, 20, WHITE, 2), circle(42, 50, 30, WHITE), ring(42, 50, 14, 4, '#d7d7cf'), flat(circle(42, 50, 7, '#d7d7cf'))],
  medkit: () => [
    rect(80, 10, 40, 16, '#9a2a22', 4), rect(20, 22, 160, 70, RED, 8), flat(rect(90, 34, 20, 46, WHITE, 2)), flat(rect(77, 47, 46, 20, WHITE, 2)),
  ],
  pills: () => [...bottle(28, 14, 44, 76, '#e38b2c', WHITE), flat(rect(28, 50, 44, 20, WHITE, 0))],
  syringe: () => [
    line(22, 80, 10, 92, 4, '#9a9a9a'), line(26, 76, 70, 32, 18, '#e9f3f6'), flat(line(32, 70, 58, 44, 8, '#d8454b')),
    line(70, 32, 84, 18, 5, STEEL), line(78, 12, 92, 26, 6, STEEL),
  ],
  surgical_kit: () => [
    rect(12, 18, 176, 70, '#2f4f6f', 8), flat(rect(22, 28, 156, 50, '#dfe7ee', 4)), line(36, 40, 90, 40, 5, SILVER),
    line(36, 54, 110, 54, 5, SILVER), line(36, 68, 100, 68, 5, SILVER), circle(140, 52, 14, SILVER), flat(circle(140, 52, 6, '#dfe7ee')),
  ],
  water: () => [...bottle(28, 20, 44, 166, '#7fc4e8', '#2f6fb5'), flat(rect(28, 90, 44, 34, '#2f6fb5', 0))],
  biscuit: () => [rect(16, 26, 68, 48, '#d9b36c', 6), ...[30, 50, 70].flatMap((x) => [flat(circle(x, 42, 3, '#a97c3a')), flat(circle(x, 58, 3, '#a97c3a'))])],
  canned_beef: () => tin(24, 22, 52, 66, '#9aa0a8', '#b8322a'),
  chocolate: () => [
    rect(14, 24, 72, 52, '#5a3522', 4), flat(line(38, 24, 38, 76, 2, '#3f2416')), flat(line(62, 24, 62, 76, 2, '#3f2416')),
    flat(line(14, 50, 86, 50, 2, '#3f2416')), poly([[14, 62], [86, 54], [86, 76], [14, 76]], SILVER),
  ],
  energy_drink: () => [...tin(30, 14, 40, 76, '#2a2d31', '#79c843'), flat(poly([[54, 36], [42, 54], [50, 54], [44, 70], [60, 48], [52, 48]], '#f2e23a'))],
  rusty_screws: () => [
    line(22, 30, 62, 74, 9, '#a0522d'), line(14, 38, 30, 22, 14, '#8b4513'), line(48, 26, 82, 66, 9, '#a0522d'), line(40, 34, 56, 18, 14, '#8b4513'),
  ],
  empty_can: () => [poly([[20, 40], [60, 30], [82, 48], [76, 74], [34, 80], [16, 60]], '#b5bac1'), flat(poly([[34, 44], [60, 38], [66, 60], [38, 64]], '#c8372d'))],
  duct_tape: () => [ring(50, 50, 26, 20, '#8e959e'), flat(ring(50, 50, 18, 3, '#a8aeb6'))],
  old_battery: () => [rect(44, 12, 12, 10, '#c0c0c0', 2), rect(32, 20, 36, 70, '#2b5d2f', 5), flat(rect(32, 20, 36, 18, '#d9c27a', 0))],
  copper_wire: () => [ring(50, 52, 30, 7, '#c26f3a'), ring(50, 52, 20, 7, '#d98450'), ring(50, 52, 10, 7, '#c26f3a'), line(78, 52, 92, 20, 5, '#d98450')],
  lighter: () => [
    poly([[50, 8], [62, 28], [56, 36], [44, 36], [38, 26]], '#f29b2c'), flat(poly([[50, 18], [55, 30], [45, 30]], '#f7d64a')),
    rect(34, 38, 32, 52, SILVER, 4), flat(rect(34, 50, 32, 4, '#9aa0a8', 0)),
  ],
  pocket_watch: () => [
    line(50, 8, 50, 22, 4, GOLD), ring(50, 10, 6, 3, GOLD), circle(50, 56, 34, GOLD), flat(circle(50, 56, 26, WHITE)),
    flat(line(50, 56, 50, 38, 3, BLACK)), flat(line(50, 56, 64, 62, 3, BLACK)),
  ],
  radio: () => [
    line(150, 26, 176, 4, 4, STEEL), rect(14, 26, 172, 64, '#7a5230', 8), flat(circle(58, 58, 22, '#3b2a1a')),
    flat(rect(100, 40, 70, 16, '#e8dcb0', 2)), flat(circle(118, 74, 6, '#3b2a1a')), flat(circle(150, 74, 6, '#3b2a1a')),
  ],
  circuit_board: () => [
    rect(10, 14, 180, 72, '#2e7d4f', 4), flat(line(24, 30, 90, 30, 3, GOLD)), flat(line(90, 30, 110, 50, 3, GOLD)),
    flat(line(24, 66, 170, 66, 3, GOLD)), rect(118, 24, 40, 30, BLACK, 2), rect(40, 40, 30, 18, BLACK, 2), flat(circle(170, 30, 5, GOLD)),
  ],
  silver_necklace: () => [ring(50, 38, 28, 4, SILVER), poly([[50, 62], [62, 76], [50, 92], [38, 76]], '#7fd0e8')],
  graphics_card: () => [
    rect(20, 80, 120, 10, GOLD, 1), rect(10, 14, 180, 68, BLACK, 6), circle(60, 48, 24, '#3b3f45'), flat(circle(60, 48, 6, '#8d9199')),
    circle(140, 48, 24, '#3b3f45'), flat(circle(140, 48, 6, '#8d9199')), flat(rect(10, 14, 180, 6, '#c8372d', 0)),
  ],
  antique_camera: () => [
    rect(60, 30, 60, 26, '#4a3a2a', 4), rect(16, 50, 168, 110, '#b08d57', 10), flat(rect(16, 78, 168, 54, '#3b2a1a', 0)),
    circle(100, 106, 42, BLACK), flat(circle(100, 106, 26, '#4f7fa8')), flat(circle(92, 98, 8, '#a9cbe6')), circle(160, 66, 9, SILVER),
  ],
  gold_bar: () => [poly([[16, 80], [184, 80], [156, 22], [44, 22]], GOLD), flat(poly([[56, 30], [144, 30], [150, 42], [50, 42]], '#f5dc7d'))],
  diamond_ring: () => [ring(50, 62, 26, 7, GOLD), poly([[36, 30], [64, 30], [72, 20], [50, 6], [28, 20]], '#a8e6f0'), flat(poly([[40, 22], [50, 10], [50, 26]], WHITE))],
  encrypted_drive: () => [
    rect(14, 18, 172, 64, STEEL, 8), flat(rect(26, 30, 90, 40, '#2a2d31', 4)), ring(150, 44, 10, 5, SILVER), rect(136, 48, 28, 22, GOLD, 3),
  ],
  jade_statue: () => [
    rect(40, 160, 120, 28, '#6b4b2a', 4), ellipse(100, 112, 44, 52, '#3fae7a'), circle(100, 50, 28, '#3fae7a'),
    flat(ellipse(86, 100, 10, 24, '#7fd6a9')), flat(circle(90, 42, 7, '#7fd6a9')),
  ],
  golden_crown: () => [
    poly([[24, 150], [176, 150], [184, 60], [140, 104], [100, 40], [60, 104], [16, 60]], GOLD), rect(24, 140, 152, 28, '#d4a934', 4),
    flat(circle(100, 154, 9, '#c8372d')), flat(circle(60, 154, 7, '#3a74c9')), flat(circle(140, 154, 7, '#3fae7a')),
    circle(100, 40, 8, '#c8372d'), circle(16, 60, 7, GOLD), circle(184, 60, 7, GOLD),
  ],
  porcelain_vase: () => [
    poly([[36, 12], [64, 12], [60, 40], [84, 90], [76, 170], [62, 188], [38, 188], [24, 170], [16, 90], [40, 40]], WHITE),
    flat(rect(22, 92, 56, 10, '#2f5fb5', 0)), flat(rect(28, 150, 44, 8, '#2f5fb5', 0)), flat(circle(50, 126, 12, '#2f5fb5')),
  ],
  gold_ore: () => [
    poly([[14, 62], [24, 30], [52, 16], [80, 26], [88, 58], [70, 84], [30, 86]], '#6d6258'),
    flat(poly([[30, 40], [44, 34], [48, 48], [34, 52]], GOLD)), flat(poly([[56, 52], [70, 48], [72, 64], [58, 68]], GOLD)),
    flat(circle(62, 32, 5, '#f5dc7d')), flat(circle(36, 68, 4, '#f5dc7d')),
  ],
  raw_ruby: () => [
    poly([[22, 70], [18, 40], [40, 16], [70, 20], [84, 46], [74, 78], [46, 88]], '#9e1b2c'),
    flat(poly([[40, 28], [62, 30], [56, 52], [38, 48]], '#d9404f')), flat(poly([[44, 34], [54, 36], [50, 44]], '#f2a0a8')),
  ],
  mine_ledger: () => [
    rect(16, 12, 68, 78, '#4a3a2a', 4), flat(rect(22, 12, 6, 78, '#2e241a', 0)), rect(36, 26, 40, 18, '#e8dcb0', 2),
    flat(line(40, 32, 72, 32, 3, '#7a6a50')), flat(line(40, 38, 64, 38, 3, '#7a6a50')), rect(16, 60, 68, 8, '#8a5a2b', 1),
  ],
  gilded_buddha: () => [
    rect(18, 164, 64, 24, '#6b4b2a', 4), ellipse(50, 134, 34, 34, GOLD), ellipse(50, 92, 22, 30, GOLD), circle(50, 48, 20, GOLD),
    flat(ellipse(50, 136, 22, 10, '#d4a934')), flat(circle(50, 30, 8, '#d4a934')), flat(ellipse(44, 86, 5, 14, '#f5dc7d')),
  ],
  oil_painting: () => [
    rect(12, 16, 176, 168, '#b8862f', 6), flat(rect(28, 32, 144, 136, '#3f6fa0', 0)), flat(rect(28, 112, 144, 56, '#4f7f3a', 0)),
    flat(poly([[28, 112], [80, 64], [120, 112]], '#6d6258')), flat(poly([[90, 112], [132, 74], [172, 112]], '#8a7d70')),
    flat(circle(146, 56, 12, '#f2d36b')),
  ],
  medical_crate: () => [
    rect(16, 30, 168, 150, '#9a6b3a', 8), flat(line(22, 40, 178, 170, 10, '#7a512a')), flat(line(22, 105, 178, 105, 10, '#7a512a')),
    rect(70, 76, 60, 60, WHITE, 6), flat(rect(92, 84, 16, 44, RED, 1)), flat(rect(78, 98, 44, 16, RED, 1)),
  ],
  sealed_documents: () => [rect(12, 24, 76, 54, '#d9c08a', 3), flat(poly([[12, 26], [50, 54], [88, 26]], '#c4a86c')), circle(50, 54, 10, '#b0222a')],
  fuel_can: () => [
    rect(26, 22, 26, 14, '#9a9a9a', 3), rect(16, 34, 68, 150, RED, 8), rect(56, 14, 22, 22, '#a0281f', 5),
    flat(line(26, 60, 74, 160, 6, '#a0281f')), flat(line(74, 60, 26, 160, 6, '#a0281f')),
  ],
  water_filter: () => [rect(28, 10, 44, 12, '#2f6fb5', 3), rect(24, 20, 52, 70, '#e6f1f8', 8), ...[36, 50, 64].map((y) => flat(line(30, y, 70, y, 4, '#7fc4e8')))],
  radio_parts: () => [
    rect(12, 52, 76, 34, '#2e7d4f', 3), rect(20, 18, 18, 40, '#c9d6de', 6), rect(44, 24, 18, 34, '#c9d6de', 6), rect(66, 40, 14, 18, BLACK, 2),
    flat(line(18, 78, 82, 78, 3, GOLD)),
  ],
  base_pass: () => [
    rect(10, 20, 80, 60, WHITE, 6), flat(rect(10, 20, 80, 14, '#3a74c9', 0)), rect(18, 40, 26, 32, '#9aa0a8', 2),
    flat(line(52, 46, 82, 46, 4, '#5b6068')), flat(line(52, 58, 76, 58, 4, '#5b6068')), flat(line(52, 70, 80, 70, 4, '#5b6068')),
  ],
  family_photo: () => [
    rect(12, 14, 76, 72, '#8a5a2b', 4), flat(rect(20, 22, 60, 56, '#e8d8b0', 0)), flat(circle(38, 42, 7, '#7a6a50')),
    flat(circle(60, 40, 8, '#7a6a50')), flat(rect(30, 50, 16, 24, '#7a6a50', 4)), flat(rect(52, 50, 18, 24, '#7a6a50', 4)),
  ],
  black_box: () => [
    rect(16, 16, 168, 70, '#f07f1e', 8), flat(rect(16, 34, 168, 10, BLACK, 0)), flat(rect(16, 58, 168, 10, BLACK, 0)),
    rect(78, 6, 44, 12, STEEL, 3),
  ],
};

function main() {
  const assets = path.join(__dirname, '..', 'assets');
  const catalogue = JSON.parse(fs.readFileSync(path.join(assets, 'items.json'), 'utf8'));
  let failed = false;
  for (const item of catalogue.items) {
    const name = path.basename(item.itemIcon || '', '.png');
    const draw = ICONS[name];
    if (!draw) {
      console.error(`make-item-icons: no drawing for '${item.itemIcon}' of ${item.itemName}`);
      failed = true;
      continue;
    }
    const file = path.join(assets, item.itemIcon);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, encodePng(render(draw(), [(item.width || 1) * 100, (item.height || 1) * 100], UNIT_PIXELS)));
  }
  process.exit(failed ? 1 : 0);
}

// The portraits reuse the shapes, the rasteriser and the PNG writer.
module.exports = { rect, circle, ellipse, line, ring, poly, flat, render, encodePng };

if (require.main === module) main();
