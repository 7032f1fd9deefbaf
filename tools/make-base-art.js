#!/usr/bin/env node
// Draws the home base's pictures as PNG files under assets/art/base/:
//
//   node tools/make-base-art.js
//
// world-map.png: the country around the base, 1600 × 1000 drawing units, one pixel each; the
// places the expeditions go to sit at the points in PLACES (fractions of the picture from its
// top-left corner), where the scene puts their buttons.
// grade-1.png .. grade-3.png: the medals of the final settlement.

'use strict';

const fs = require('fs');
const path = require('path');
const { rect, circle, ellipse, line, ring, poly, flat, render, encodePng } = require('./vector-art');

const MAP = [1600, 1000];

// Where the scene's destination buttons go; keep in step with the "mapPoint"s of
// assets/destinations.json.
const PLACES = { base: [0.5, 0.55], expedition01: [0.3, 0.3], expedition02: [0.72, 0.27], expedition03: [0.51, 0.13] };

const LAND = '#5d6b4a', DRY = '#7b7f55', FOREST = '#3f5236', DEEP = '#33452d', WATER = '#3f6f8a';
const ROAD = '#b59b6a', ROCK = '#6e6a64', SNOW = '#d8d8d0', RUIN = '#8a7f70', ROOF = '#9c4a32';

// A repeatable scatter of points, so the picture is the same on every run.
function scatter(count, seed, [x0, y0, x1, y1]) {
  let state = seed;
  const next = () => ((state = (state * 1103515245 + 12345) % 2147483648) / 2147483648);
  return Array.from({ length: count }, () => [x0 + next() * (x1 - x0), y0 + next() * (y1 - y0), next()]);
}

function at([fx, fy]) {
  return [fx * MAP[0], fy * MAP[1]];
}

function ground() {
  return [
    flat(rect(0, 0, MAP[0], MAP[1], LAND, 0)),
    flat(ellipse(1250, 820, 420, 220, DRY)),
    flat(ellipse(300, 850, 360, 180, DRY)),
  ];
}

function river() {
  const points = [[1600, 560], [1380, 600], [1180, 520], [980, 640], [820, 700], [600, 660], [420, 760], [180, 720], [0, 800]];
  const shapes = [];
  for (let i = 1; i < points.length; ++i)
    shapes.push(flat(line(...points[i - 1], ...points[i], 34, WATER)));
  shapes.push(flat(ellipse(1060, 560, 120, 60, WATER)));
  return shapes;
}

function forests() {
  const shapes = [];
  for (const [x, y, r] of scatter(70, 7, [40, 380, 560, 640]))
    shapes.push(circle(x, y, 22 + r * 18, r > 0.5 ? FOREST : DEEP));
  for (const [x, y, r] of scatter(50, 11, [980, 700, 1560, 960]))
    shapes.push(circle(x, y, 20 + r * 16, r > 0.5 ? FOREST : DEEP));
  return shapes;
}

function mountains() {
  const shapes = [];
  for (const [x, y, r] of scatter(16, 3, [980, 60, 1560, 300]).sort((a, b) => a[1] - b[1])) {
    const h = 90 + r * 70, w = h * 1.1;
    shapes.push(poly([[x - w / 2, y + h / 2], [x, y - h / 2], [x + w / 2, y + h / 2]], ROCK));
    shapes.push(flat(poly([[x - w * 0.14, y - h * 0.2], [x, y - h / 2], [x + w * 0.14, y - h * 0.2]], SNOW)));
  }
  return shapes;
}

function roads() {
  const [bx, by] = at(PLACES.base), [ax, ay] = at(PLACES.expedition01), [cx, cy] = at(PLACES.expedition02);
  const [dx, dy] = at(PLACES.expedition03);
  return [
    line(bx, by, dx - 20, dy + 90, 12, ROAD),
    line(bx, by, 560, 420, 14, ROAD), line(560, 420, ax, ay, 14, ROAD),
    line(bx, by, 1000, 420, 14, ROAD), line(1000, 420, cx, cy, 14, ROAD),
    line(bx, by, 900, 760, 12, ROAD), line(900, 760, 1600, 840, 12, ROAD),
    flat(line(820, 690, 880, 730, 30, '#6b5a3a')),  // the bridge
  ];
}

function house(x, y, s, wall, roof) {
  return [rect(x - s / 2, y - s * 0.2, s, s * 0.7, wall, 2), poly([[x - s * 0.62, y - s * 0.18], [x, y - s * 0.7], [x + s * 0.62, y - s * 0.18]], roof)];
}

function base() {
  const [x, y] = at(PLACES.base);
  return [
    flat(circle(x, y + 10, 120, '#6f7c55')),
    ring(x, y + 10, 118, 10, '#4a3a26'),
    ...house(x - 40, y - 10, 64, '#d8c9a8', ROOF),
    ...house(x + 45, y + 20, 54, '#cbbd9c', ROOF),
    ...house(x - 5, y + 70, 44, '#d8c9a8', '#7a3c2a'),
    line(x + 70, y - 80, x + 70, y - 10, 6, '#3a2f22'),
    flat(poly([[x + 72, y - 80], [x + 120, y - 66], [x + 72, y - 52]], '#e8be68')),
  ];
}

function ruins() {
  const [x, y] = at(PLACES.expedition01);
  const shapes = [flat(ellipse(x, y + 20, 150, 90, '#4f4a42'))];
  for (const [dx, dy, w, h] of [[-90, -20, 50, 70], [-20, -50, 60, 100], [50, -10, 44, 60], [10, 40, 70, 36]])
    shapes.push(rect(x + dx, y + dy, w, h, RUIN, 1));
  shapes.push(flat(rect(x - 12, y - 40, 12, 14, '#2d2a26', 0)), flat(rect(x + 14, y - 40, 12, 14, '#2d2a26', 0)));
  return shapes;
}

function cave() {
  const [x, y] = at(PLACES.expedition02);
  return [
    flat(ellipse(x, y + 40, 130, 70, '#4a4640')),
    poly([[x - 110, y + 70], [x - 40, y - 60], [x + 50, y - 80], [x + 120, y + 70]], ROCK),
    ellipse(x, y + 40, 44, 36, '#1c1b1a'),
  ];
}

// The flooded depot at the foot of the hills north of the base: a concrete yard, a warehouse
// with an arched roof and its door under water, a crane, and the pool that has spilled out.
function depot() {
  const [x, y] = at(PLACES.expedition03);
  const CONCRETE = '#8d948f', SHED = '#6f7d80', ARCH = '#4f5c63';
  return [
    flat(ellipse(x, y + 20, 170, 110, DRY)),
    flat(rect(x - 120, y - 50, 240, 150, CONCRETE, 0)),
    rect(x - 90, y - 40, 150, 90, SHED, 2),
    ellipse(x - 15, y - 40, 75, 30, ARCH),
    rect(x - 40, y, 50, 50, '#1f2a2e', 1),
    flat(ellipse(x + 10, y + 75, 110, 28, WATER)),
    line(x + 85, y + 60, x + 85, y - 80, 8, '#c79a2e'),
    line(x + 85, y - 80, x + 20, y - 80, 6, '#c79a2e'),
    line(x + 30, y - 80, x + 30, y - 50, 3, '#2d2a26'),
  ];
}

function compass() {
  const [x, y] = [1500, 900];
  return [
    circle(x, y, 54, '#e6dcc0'),
    poly([[x, y - 48], [x + 14, y], [x, y + 48], [x - 14, y]], '#3a3226'),
    flat(poly([[x, y - 48], [x + 14, y], [x - 14, y]], '#c0392b')),
  ];
}

function worldMap() {
  return [...ground(), ...river(), ...forests(), ...mountains(), ...roads(), ...base(), ...ruins(), ...cave(), ...depot(), ...compass()];
}

function medal(face, rim) {
  const ribbon = [poly([[70, 10], [110, 10], [90, 90], [50, 90]], '#b83a30'), poly([[130, 10], [170, 10], [150, 90], [110, 90]], '#2f5f9a')];
  const leaves = [];
  for (let i = 0; i < 7; ++i) {
    const a = Math.PI * (0.62 + i * 0.11);
    for (const side of [-1, 1])
      leaves.push(ellipse(120 + side * Math.cos(a) * 88, 150 + Math.sin(a) * 88, 14, 24, '#6f8f3a'));
  }
  return [...ribbon, ...leaves, circle(120, 150, 70, rim), circle(120, 150, 56, face),
    poly([[120, 110], [132, 140], [164, 142], [138, 160], [148, 192], [120, 172], [92, 192], [102, 160], [76, 142], [108, 140]], rim)];
}

function main() {
  const folder = path.join(__dirname, '..', 'assets', 'art', 'base');
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, 'world-map.png'), encodePng(render(worldMap(), MAP, 1, 3, '#2a2a22')));
  const medals = [['#b07a48', '#7a4f2a'], ['#cfd4da', '#8a9098'], ['#f0c850', '#b08a20']];
  medals.forEach(([face, rim], i) =>
    fs.writeFileSync(path.join(folder, `grade-${i + 1}.png`), encodePng(render(medal(face, rim), [240, 240], 1))));
}

main();
