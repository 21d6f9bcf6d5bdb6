"""The particle effects: one definition file and one texture each.

Sizes and distances are design units of the 768 x 1024 screen; the scenes
place every system at design scale. Bursts stop emitting at once and their
last particle is gone within 2 s; the spray and the steam never stop.
"""
import plist

ADDITIVE = (770, 1)
NORMAL = (770, 771)
ENDLESS = -1.0


def _colour(prefix, rgba, variance=(0.0, 0.0, 0.0, 0.0)):
    keys = {}
    for channel, value, spread in zip(("Red", "Green", "Blue", "Alpha"), rgba, variance):
        keys["%sColor%s" % (prefix, channel)] = float(value)
        keys["%sColorVariance%s" % (prefix, channel)] = float(spread)
    return keys


def emitter(name, texture, blend, start, finish, **values):
    """A gravity-mode definition; keys left out take neutral values."""
    keys = {
        "configName": name, "textureFileName": texture,
        "emitterType": 0, "positionType": 0, "yCoordFlipped": 1, "absolutePosition": False,
        "blendFuncSource": blend[0], "blendFuncDestination": blend[1],
        "sourcePositionx": 384.0, "sourcePositiony": 512.0,
        "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
        "angle": 90.0, "angleVariance": 0.0, "speed": 0.0, "speedVariance": 0.0,
        "gravityx": 0.0, "gravityy": 0.0,
        "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
        "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
        "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0,
        "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
        "rotationStart": 0.0, "rotationStartVariance": 0.0,
        "rotationEnd": 0.0, "rotationEndVariance": 0.0,
        "startParticleSizeVariance": 0.0, "finishParticleSizeVariance": 0.0,
        "particleLifespanVariance": 0.0,
    }
    keys.update(_colour("start", *start))
    keys.update(_colour("finish", *finish))
    for key, value in values.items():
        keys[key] = value if isinstance(value, int) and key == "maxParticles" else float(value)
    return keys


def burst_rate(count):
    """Emits the whole pool in the first frame."""
    return count * 60.0 * 1.5


DEFINITIONS = {
    # Level screen, spa button: a glowing ring that flies apart.
    "ExplodingRing.plist": emitter(
        "ExplodingRing", "particle_glow.png", ADDITIVE,
        ((0.3, 0.85, 1.0, 1.0), (0.1, 0.1, 0.0, 0.0)), ((1.0, 0.4, 0.8, 0.0),),
        maxParticles=120, emissionRate=burst_rate(120), duration=0.05,
        particleLifespan=0.7, particleLifespanVariance=0.08,
        angle=0, angleVariance=180, speed=440, speedVariance=15, radialAcceleration=-380,
        startParticleSize=44, startParticleSizeVariance=8,
        finishParticleSize=14, finishParticleSizeVariance=4),
    # Makeup button and a cheer: pink twinkles scattering from the point.
    "dress.plist": emitter(
        "dress", "particle_sparkle.png", ADDITIVE,
        ((1.0, 0.75, 0.9, 1.0), (0.0, 0.2, 0.1, 0.0)), ((1.0, 1.0, 0.7, 0.0),),
        maxParticles=40, emissionRate=400, duration=0.1,
        particleLifespan=0.75, particleLifespanVariance=0.25,
        angle=90, angleVariance=180, speed=210, speedVariance=80,
        gravityy=-60, radialAcceleration=-120,
        startParticleSize=40, startParticleSizeVariance=14,
        finishParticleSize=6, finishParticleSizeVariance=4,
        rotationStartVariance=45, rotationEnd=90, rotationEndVariance=60),
    # Dress-up button: blue stars bursting and dropping.
    "Complete_Star_Blue_Particle.plist": emitter(
        "Complete_Star_Blue_Particle", "particle_star_blue.png", NORMAL,
        ((0.9, 0.95, 1.0, 1.0), (0.1, 0.05, 0.0, 0.0)), ((0.8, 0.9, 1.0, 0.0),),
        maxParticles=36, emissionRate=360, duration=0.1,
        particleLifespan=0.9, particleLifespanVariance=0.25,
        angle=90, angleVariance=180, speed=250, speedVariance=70, gravityy=-150,
        startParticleSize=42, startParticleSizeVariance=10,
        finishParticleSize=16, finishParticleSizeVariance=6,
        rotationStartVariance=30, rotationEnd=180, rotationEndVariance=90),
    # Cheer: hearts floating up and growing as they fade.
    "like.plist": emitter(
        "like", "particle_heart.png", NORMAL,
        ((1.0, 1.0, 1.0, 1.0), (0.0, 0.15, 0.1, 0.0)), ((1.0, 1.0, 1.0, 0.0),),
        maxParticles=14, emissionRate=40, duration=0.35,
        particleLifespan=1.2, particleLifespanVariance=0.3,
        sourcePositionVariancex=30, sourcePositionVariancey=10,
        angle=90, angleVariance=70, speed=140, speedVariance=50, gravityy=70,
        startParticleSize=38, startParticleSizeVariance=10,
        finishParticleSize=56, finishParticleSizeVariance=10,
        rotationStartVariance=20, rotationEndVariance=25),
    # Cheer: coloured paper strips thrown up, tumbling down.
    "ToolCompleteParticle.plist": emitter(
        "ToolCompleteParticle", "particle_confetti.png", NORMAL,
        ((0.6, 0.6, 0.6, 1.0), (0.6, 0.6, 0.6, 0.0)),
        ((0.6, 0.6, 0.6, 0.0), (0.6, 0.6, 0.6, 0.0)),
        maxParticles=70, emissionRate=700, duration=0.1,
        particleLifespan=1.5, particleLifespanVariance=0.2,
        angle=90, angleVariance=50, speed=480, speedVariance=140, gravityy=-650,
        startParticleSize=34, startParticleSizeVariance=8,
        finishParticleSize=28, finishParticleSizeVariance=8,
        rotationStartVariance=180, rotationEnd=540, rotationEndVariance=360),
    # Spa step done: golden stars fountaining over the face.
    "attrection_star.plist": emitter(
        "attrection_star", "particle_star_gold.png", NORMAL,
        ((1.0, 1.0, 1.0, 1.0),), ((1.0, 0.95, 0.8, 0.0),),
        maxParticles=50, emissionRate=200, duration=0.25,
        particleLifespan=1.35, particleLifespanVariance=0.3,
        sourcePositionVariancex=60, sourcePositionVariancey=20,
        angle=90, angleVariance=70, speed=260, speedVariance=90, gravityy=-420,
        startParticleSize=46, startParticleSizeVariance=14,
        finishParticleSize=22, finishParticleSizeVariance=8,
        rotationStartVariance=40, rotationEndVariance=200),
    # Tweezers: a tiny puff where a hair comes out.
    "eyebrow.plist": emitter(
        "eyebrow", "particle_puff.png", NORMAL,
        ((1.0, 1.0, 1.0, 0.85),), ((1.0, 1.0, 1.0, 0.0),),
        maxParticles=8, emissionRate=400, duration=0.03,
        particleLifespan=0.35, particleLifespanVariance=0.1,
        angle=90, angleVariance=180, speed=45, speedVariance=15, gravityy=20,
        startParticleSize=12, startParticleSizeVariance=3,
        finishParticleSize=26, finishParticleSizeVariance=4,
        rotationStartVariance=180),
    # Shower head: water falling onto the face, about 280 units below.
    "shower_particle.plist": emitter(
        "shower_particle", "particle_water_drop.png", NORMAL,
        ((0.85, 0.95, 1.0, 0.9), (0.1, 0.05, 0.0, 0.1)), ((0.8, 0.92, 1.0, 0.25),),
        maxParticles=160, duration=ENDLESS,
        particleLifespan=0.6, particleLifespanVariance=0.12,
        sourcePositionVariancex=14, sourcePositionVariancey=4,
        angle=270, angleVariance=16, speed=320, speedVariance=60, gravityy=-500,
        startParticleSize=18, startParticleSizeVariance=5,
        finishParticleSize=12, finishParticleSizeVariance=3),
    # Steamer: soft clouds rising and spreading, about 240 units high.
    "steam.plist": emitter(
        "steam", "particle_steam.png", NORMAL,
        ((1.0, 1.0, 1.0, 0.38),), ((1.0, 1.0, 1.0, 0.0),),
        maxParticles=36, duration=ENDLESS,
        particleLifespan=2.4, particleLifespanVariance=0.5,
        sourcePositionVariancex=26, sourcePositionVariancey=6,
        angle=90, angleVariance=18, speed=70, speedVariance=25, gravityy=25,
        tangentialAccelVariance=20,
        startParticleSize=56, startParticleSizeVariance=14,
        finishParticleSize=150, finishParticleSizeVariance=30,
        rotationStartVariance=180, rotationEndVariance=90),
}


def write_all(out_dir):
    """Writes the nine definitions; returns {file name: texture name}."""
    for name, keys in DEFINITIONS.items():
        plist.write("%s/%s" % (out_dir, name), keys)
    return {name: keys["textureFileName"] for name, keys in DEFINITIONS.items()}
